#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

struct HttpRequest {
    enum class Method { Get, Post };

    Method method = Method::Get;
    std::string url{};
    std::string body{};
    /// Whole lines, such as "Accept: text/plain".
    std::vector<std::string> headers{};
};

struct HttpResponse {
    /// A complete reply with a status from 200 to 299 arrived.
    bool succeeded = false;
    /// 0 when no reply arrived.
    int status = 0;
    std::string body{};
};

/// The seam to the network. Sending never blocks, and every request completes exactly once, later,
/// on the main thread.
class HttpClient {
public:
    using Completion = std::function<void(const HttpResponse&)>;

    /// A longer reply counts as a failure.
    static constexpr std::size_t kMaxReplySize = 1 << 20;

    static HttpClient& current();
    /// Null restores the real network.
    static void install(HttpClient* client);

    virtual ~HttpClient() = default;

    virtual void send(const HttpRequest& request, Completion completion) = 0;
    /// Moves transfers on and runs the completions that are due. The Director calls it every frame.
    virtual void poll() = 0;

    /// In seconds, for the requests sent from now on. The read timeout bounds the whole transfer.
    int connectTimeout = 30;
    int readTimeout = 60;
};

}  // namespace engine
