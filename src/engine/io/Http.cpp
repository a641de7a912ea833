/*
 * Sends HTTP requests through a libcurl that is loaded at run time, with no thread of its own
 * here. send() builds a Transfer, adds its handle to the multi handle and files it in the map;
 * poll() must then be called repeatedly, as it moves the data and passes ended transfers to
 * finish(), which runs the completion and frees the rest. A request that can't start has its
 * completion posted with a default response. The map has no lock, so both methods belong on the
 * main thread.
 */
#include "engine/io/Http.h"

#include <curl/curl.h>

#include <map>
#include <memory>

#include "engine/core/MainThread.h"
#include "engine/core/Ref.h"
#include "engine/core/SharedLibrary.h"

namespace engine {
namespace {

/// libcurl, and the many libraries behind it, are opened with the first request: a game that has no
/// server to talk to never waits for them.
struct Curl {
    Curl() {
        // The chain stops at the first function that is missing and leaves the later pointers
        // unset, so nothing may be called through them unless isReady is true.
        isReady =
            library.bind(globalInit, "curl_global_init") && library.bind(multiInit, "curl_multi_init") &&
            library.bind(easyInit, "curl_easy_init") && library.bind(easyCleanup, "curl_easy_cleanup") &&
            library.bind(easySetopt, "curl_easy_setopt") && library.bind(easyGetinfo, "curl_easy_getinfo") &&
            library.bind(slistAppend, "curl_slist_append") &&
            library.bind(slistFreeAll, "curl_slist_free_all") &&
            library.bind(multiAddHandle, "curl_multi_add_handle") &&
            library.bind(multiRemoveHandle, "curl_multi_remove_handle") &&
            library.bind(multiPerform, "curl_multi_perform") &&
            library.bind(multiInfoRead, "curl_multi_info_read") &&
            globalInit(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    }

    SharedLibrary library{"libcurl.so.4"};
    bool isReady = false;
    decltype(&curl_global_init) globalInit;
    decltype(&curl_multi_init) multiInit;
    decltype(&curl_easy_init) easyInit;
    decltype(&curl_easy_cleanup) easyCleanup;
    decltype(&curl_easy_setopt) easySetopt;
    decltype(&curl_easy_getinfo) easyGetinfo;
    decltype(&curl_slist_append) slistAppend;
    decltype(&curl_slist_free_all) slistFreeAll;
    decltype(&curl_multi_add_handle) multiAddHandle;
    decltype(&curl_multi_remove_handle) multiRemoveHandle;
    decltype(&curl_multi_perform) multiPerform;
    decltype(&curl_multi_info_read) multiInfoRead;
};

Curl& curl() {
    static auto& opened = immortal<Curl>();
    return opened;
}

struct FreeHeaders {
    void operator()(curl_slist* headers) const { curl().slistFreeAll(headers); }
};
struct FreeHandle {
    void operator()(CURL* handle) const { curl().easyCleanup(handle); }
};

struct Transfer {
    // Declared before the handle so that it is freed after it: the handle points to this list
    // until its cleanup.
    std::unique_ptr<curl_slist, FreeHeaders> headers;
    std::unique_ptr<CURL, FreeHandle> handle{curl().easyInit()};
    HttpClient::Completion completion;
    HttpResponse response;
};

std::size_t appendReply(char* bytes, std::size_t /*one*/, std::size_t count, void* reply) {
    auto& body = *static_cast<std::string*>(reply);
    // Returning fewer bytes than were given makes libcurl end the transfer with an error, so an
    // oversized reply counts as a failure.
    if (body.size() + count > HttpClient::kMaxReplySize) return 0;
    body.append(bytes, count);
    return count;
}

/// Runs all transfers on the main thread through libcurl's non-blocking interface.
class CurlClient : public HttpClient {
public:
    void send(const HttpRequest& request, Completion completion) override {
        if (!multi_ && curl().isReady) multi_ = curl().multiInit();
        if (!multi_) {
            MainThread::post([completion = std::move(completion)] { completion({}); });
            return;
        }

        auto transfer = std::make_unique<Transfer>();
        CURL* handle = transfer->handle.get();
        if (handle) configure(*transfer, request);
        // A null handle is refused here too, so a failed easyInit() takes the same way out. The
        // completion is still at hand, as it is moved into the transfer only after success.
        if (curl().multiAddHandle(multi_, handle) != CURLM_OK) {
            MainThread::post([completion = std::move(completion)] { completion({}); });
            return;
        }
        transfer->completion = std::move(completion);
        transfers_[handle] = std::move(transfer);
    }

    void poll() override {
        // Returns before curl() is touched, so polling alone never loads the library.
        if (transfers_.empty()) return;
        int remaining = 0;
        curl().multiPerform(multi_, &remaining);
        while (const CURLMsg* message = curl().multiInfoRead(multi_, &remaining)) {
            // The message is no longer valid once finish() removes the handle, so its fields are
            // passed by value.
            if (message->msg == CURLMSG_DONE) finish(message->easy_handle, message->data.result);
        }
    }

private:
    void configure(Transfer& transfer, const HttpRequest& request) const {
        CURL* handle = transfer.handle.get();
        const auto setopt = curl().easySetopt;
        for (const std::string& line : request.headers) {
            // release() comes first because appending to a list returns the same head, which
            // reset() would otherwise free.
            transfer.headers.reset(curl().slistAppend(transfer.headers.release(), line.c_str()));
        }
        setopt(handle, CURLOPT_URL, request.url.c_str());
        setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
        setopt(handle, CURLOPT_HTTPHEADER, transfer.headers.get());
        setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
        setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
        setopt(handle, CURLOPT_CONNECTTIMEOUT, static_cast<long>(connectTimeout));
        // Limits the whole transfer, connecting included, not a single read.
        setopt(handle, CURLOPT_TIMEOUT, static_cast<long>(readTimeout));
        setopt(handle, CURLOPT_NOSIGNAL, 1L);
        // Without this, a timeout waits for a name lookup that hangs, and the frame with it.
        setopt(handle, CURLOPT_QUICK_EXIT, 1L);
        setopt(handle, CURLOPT_WRITEFUNCTION, appendReply);
        // The Transfer is on the heap, so this address holds when its pointer moves into the map.
        setopt(handle, CURLOPT_WRITEDATA, &transfer.response.body);
        if (request.method == HttpRequest::Method::Post) {
            // The size goes first: COPYPOSTFIELDS copies that many bytes at once, zero bytes
            // included.
            setopt(handle, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
            setopt(handle, CURLOPT_COPYPOSTFIELDS, request.body.c_str());
        }
    }

    void finish(CURL* handle, CURLcode result) {
        // Out of the map before the completion runs, which may call send() and add to it.
        const std::unique_ptr<Transfer> transfer = std::move(transfers_.extract(handle).mapped());
        long status = 0;
        curl().easyGetinfo(handle, CURLINFO_RESPONSE_CODE, &status);
        // The handle must leave the multi handle before the end of the Transfer cleans it up.
        curl().multiRemoveHandle(multi_, handle);

        transfer->response.status = static_cast<int>(status);
        // Integer division accepts 200 to 299: 204 gives 2, 304 gives 3. Without an answer the
        // status stays 0.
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
