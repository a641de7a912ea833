#pragma once

#include <mutex>
#include <string>
#include <thread>

/// An HTTP server on 127.0.0.1 that takes one request.
class LoopbackServer {
public:
    enum class Fault { RefusesConnection, NeverAnswers };

    LoopbackServer(int status, const std::string& body);
    explicit LoopbackServer(Fault fault);
    ~LoopbackServer();

    const std::string& url() const { return url_; }
    /// Head and body; empty until all of it has arrived.
    std::string request() const;

private:
    void serve(const std::string& reply);

    int socket_;
    std::string url_;
    mutable std::mutex mutex_;
    std::string request_;
    std::thread thread_;
};
