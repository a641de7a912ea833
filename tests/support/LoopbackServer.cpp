/*
 * Serves one canned HTTP reply on a loopback port, or plays a server that refuses or stays silent.
 * The port is bound while constructing, so the URL is ready at once; a second thread then accepts
 * a client, stores its request under the mutex and replies.
 */
#include "support/LoopbackServer.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/core/Text.h"

namespace {

// Whole means that the blank line has come and at least Content-Length bytes follow it: with a
// length of 5, four are too few. Without that header the head is enough.
bool isWhole(std::string_view request) {
    constexpr std::string_view kLength = "Content-Length:";
    const std::size_t headEnd = request.find("\r\n\r\n");
    const std::size_t length = request.find(kLength);
    if (headEnd == request.npos) return false;
    return length == request.npos || std::ssize(request.substr(headEnd + 4)) >=
                                         engine::parseInt(request.substr(length + kLength.size()));
}

}  // namespace

// A socket that is bound but does not listen refuses connections, while its port stays taken.
LoopbackServer::LoopbackServer(Fault fault) : socket_(socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    // The port was left at zero, which asks the system for a free one; getsockname then writes its
    // number into `address`.
    if (bind(socket_, generic, size) != 0 || getsockname(socket_, generic, &size) != 0)
        throw std::runtime_error("no port on loopback");
    url_ = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/";
    setenv("no_proxy", "127.0.0.1", 1);

    // The system completes the connections of a listening socket even if nobody accepts them.
    if (fault == Fault::NeverAnswers) listen(socket_, 1);
}

LoopbackServer::LoopbackServer(int status, const std::string& body) : LoopbackServer(Fault::NeverAnswers) {
    const std::string head =
        engine::format("HTTP/1.1 %d Reply\r\nContent-Length: %zu\r\n\r\n", status, body.size());
    // Started last, when the socket is listening and every member exists.
    thread_ = std::thread(&LoopbackServer::serve, this, head + body);
}

LoopbackServer::~LoopbackServer() {
    // Wakes a thread still waiting in accept, so that the join can return when no client came. The
    // descriptor is closed only after the thread has finished with it.
    shutdown(socket_, SHUT_RDWR);
    if (thread_.joinable()) thread_.join();
    close(socket_);
}

std::string LoopbackServer::request() const {
    const std::lock_guard lock(mutex_);
    return request_;
}

void LoopbackServer::serve(const std::string& reply) {
    const int client = accept(socket_, nullptr, nullptr);
    if (client < 0) return;
    std::string received;
    // Stops at the byte that completes the request, since one more read would block while the
    // client waits for its reply.
    for (char byte; !isWhole(received) && read(client, &byte, 1) == 1;) received += byte;
    {
        // Stored before the reply is sent, so a client that has its answer can already see the
        // request.
        const std::lock_guard lock(mutex_);
        request_ = received;
    }
    send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
    close(client);
}
