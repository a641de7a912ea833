#include "engine/io/Http.h"

#include <curl/curl.h>

#include <map>
#include <memory>

#include "engine/core/MainThread.h"
#include "engine/core/Ref.h"

namespace engine {
namespace {

struct Transfer {
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers{nullptr, curl_slist_free_all};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle{curl_easy_init(), curl_easy_cleanup};
    HttpClient::Completion completion;
    HttpResponse response;
};

std::size_t appendReply(char* bytes, std::size_t /*one*/, std::size_t count, void* reply) {
    auto& body = *static_cast<std::string*>(reply);
    if (body.size() + count > HttpClient::kMaxReplySize) return 0;
    body.append(bytes, count);
    return count;
}

/// Runs all transfers on the main thread through libcurl's non-blocking interface.
class CurlClient : public HttpClient {
public:
    void send(const HttpRequest& request, Completion completion) override {
        if (!multi_ && curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK) multi_ = curl_multi_init();

        auto transfer = std::make_unique<Transfer>();
        CURL* handle = transfer->handle.get();
        if (handle) configure(*transfer, request);
        if (curl_multi_add_handle(multi_, handle) != CURLM_OK) {
            MainThread::post([completion = std::move(completion)] { completion({}); });
            return;
        }
        transfer->completion = std::move(completion);
        transfers_[handle] = std::move(transfer);
    }

    void poll() override {
        if (transfers_.empty()) return;
        int remaining = 0;
        curl_multi_perform(multi_, &remaining);
        while (const CURLMsg* message = curl_multi_info_read(multi_, &remaining)) {
            if (message->msg == CURLMSG_DONE) finish(message->easy_handle, message->data.result);
        }
    }

private:
    void configure(Transfer& transfer, const HttpRequest& request) const {
        CURL* handle = transfer.handle.get();
        for (const std::string& line : request.headers) {
            transfer.headers.reset(curl_slist_append(transfer.headers.release(), line.c_str()));
        }
        curl_easy_setopt(handle, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(handle, CURLOPT_HTTPHEADER, transfer.headers.get());
        curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, static_cast<long>(connectTimeout));
        curl_easy_setopt(handle, CURLOPT_TIMEOUT, static_cast<long>(readTimeout));
        curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
        // Without this, a timeout waits for a name lookup that hangs, and the frame with it.
        curl_easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, appendReply);
        curl_easy_setopt(handle, CURLOPT_WRITEDATA, &transfer.response.body);
        if (request.method == HttpRequest::Method::Post) {
            curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
            curl_easy_setopt(handle, CURLOPT_COPYPOSTFIELDS, request.body.c_str());
        }
    }

    void finish(CURL* handle, CURLcode result) {
        const std::unique_ptr<Transfer> transfer = std::move(transfers_.extract(handle).mapped());
        long status = 0;
        curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
        curl_multi_remove_handle(multi_, handle);

        transfer->response.status = static_cast<int>(status);
        transfer->response.succeeded = result == CURLE_OK && status / 100 == 2;
        transfer->completion(transfer->response);
    }

    CURLM* multi_ = nullptr;
    std::map<CURL*, std::unique_ptr<Transfer>> transfers_;
};

HttpClient* installed = nullptr;

}  // namespace

HttpClient& HttpClient::current() {
    static auto& network = immortal<CurlClient>();
    return installed ? *installed : network;
}

void HttpClient::install(HttpClient* client) { installed = client; }

}  // namespace engine
