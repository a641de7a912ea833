/*
 * Posts the parameters as a form field and hands the reply to the parser, then tells the delegate
 * of a failure or a response. The delegate is a bare pointer, so it must outlive the request or be
 * cleared with setDelegate(nullptr).
 */
#include "platform/config/MVSocialRequest.h"

#include "foundation/AppConfig.h"
#include "platform/config/MVSocialParser.h"

using namespace engine;

namespace morvek {

void MVSocialRequest::start() {
    // Without parameters nothing is sent and the delegate hears nothing.
    if (!param) return;
    const std::string address = url.value_or(AppConfig::text("onlineConfigUrl"));
    if (address.empty()) return fail("Request Failed");

    HttpClient& client = HttpClient::current();
    client.connectTimeout = 15;
    client.send(
        {.method = HttpRequest::Method::Post, .url = address, .body = "jsonStr=" + param->getRequestString()},
        [self = RefPtr(this)](const HttpResponse& response) { self->requestCompleted(&response); });
}

void MVSocialRequest::requestCompleted(const HttpResponse* response) {
    // With no listener the reply is not even parsed.
    if (!delegate) return;
    if (!response) return fail("Response NULL");
    if (!response->succeeded) return fail("Request Failed");

    MVSocialError* error = nullptr;
    MVSocialResponse* parsed = MVSocialParser::parser(response->body.c_str(), param, &error);
    // Passes on the parser's own error, which says more than the general message below.
    if (error) return delegate->socialRequestDidFail(this, error);
    if (!parsed) return fail("Parser Response NULL");
    delegate->socialRequestDidFinish(this, parsed);
}

void MVSocialRequest::fail(const char* message) {
    if (delegate)
        delegate->socialRequestDidFail(this, MVSocialError::create(MVSocialError::kClientFailure, message));
}

}  // namespace morvek
