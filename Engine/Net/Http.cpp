/*
 * Runs one blocking HTTP exchange through libcurl and turns a failed transfer into a response with
 * a TransportError. Send only moves SendAndWait to the pool; that one sets libcurl up, checks the
 * address and builds a Transfer, whose constructor sets the options and whose Run performs the
 * request. While Run waits, libcurl calls back into the Transfer with the body, the headers and
 * the progress. Transfers share s_abortCount, through which AbortAll reaches them from another
 * thread.
 */
#include "Engine/Net/Http.h"

#include <algorithm>
#include <atomic>
#include <memory>

#include <arpa/inet.h>
#include <curl/curl.h>
#include <fmt/format.h>
#include <ifaddrs.h>
#include <net/if.h>

#include "Engine/Async/ThreadPool.h"

namespace Engine::Http {
namespace {

constexpr std::size_t MAX_RESPONSE_BYTES = 32 << 20;

/// Counts the calls of AbortAll. A transfer ends once this differs from what it was at its start.
std::atomic<int> s_abortCount = 0;

template <class T>
using Handle = std::unique_ptr<T, void (*)(T*)>;

std::string Part(CURLU* parsed, CURLUPart part) {
    char* text = nullptr;
    curl_url_get(parsed, part, &text, 0);
    // The string belongs to the caller and has to go back through curl_free, which happens after
    // the copy is made. If the part is absent, text stays null.
    const Handle<void> owner(text, curl_free);
    return text ? text : "";
}

std::string UrlPart(const std::string& url, CURLUPart part) {
    const Handle<CURLU> parsed(curl_url(), curl_url_cleanup);
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return "";
    return Part(parsed.get(), part);
}

bool IsLoopback(const std::string& url) {
    const std::string host = UrlPart(url, CURLUPART_HOST);
    in_addr address{};
    // The whole 127 block counts as this machine, since only the top byte is compared: 0x7F000001
    // in host order shifts down to 127. An IPv6 host comes from libcurl in its brackets.
    if (inet_pton(AF_INET, host.c_str(), &address) == 1) return ntohl(address.s_addr) >> 24 == IN_LOOPBACKNET;
    return host == "localhost" || host == "[::1]";
}

/// One request on its way through libcurl.
class Transfer {
public:
    // libcurl keeps only pointers to the JSON body and the header list, so the request must
    // outlive Run.
    explicit Transfer(const HttpRequest& request) {
        Set(CURLOPT_URL, request.Url.c_str());
        Set(CURLOPT_CUSTOMREQUEST, request.Method.c_str());
        // Sends "/../" in a path as it is written, where libcurl would otherwise resolve it first.
        Set(CURLOPT_PATH_AS_IS, 1L);
        Set(CURLOPT_TIMEOUT_MS, static_cast<long>(request.Timeout.count()));
        // Keeps libcurl from using signals for its timeouts, which does not suit a program with
        // several threads.
        Set(CURLOPT_NOSIGNAL, 1L);
        // Requests to this machine bypass any proxy, including one set in the environment.
        if (IsLoopback(request.Url)) Set(CURLOPT_NOPROXY, "*");

        if (!request.Form.empty()) {
            AttachForm(request.Form);
        } else if (request.Method == "POST") {
            // Set even when Json is empty, so that the POST carries a body of length zero.
            Set(CURLOPT_POSTFIELDS, request.Json.c_str());
        }
        if (!request.Json.empty()) AddHeader("Content-Type: application/json");
        if (!request.BearerToken.empty()) AddHeader("Authorization: Bearer " + request.BearerToken);
        for (const auto& [name, value] : request.Headers) AddHeader(std::string(name).append(": ").append(value));
        // Otherwise a large body first waits for a go-ahead.
        AddHeader("Expect:");
        Set(CURLOPT_HTTPHEADER, m_headers.get());

        Set(CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        Set(CURLOPT_WRITEDATA, this);
        Set(CURLOPT_HEADERFUNCTION, &Transfer::ReceiveHeader);
        Set(CURLOPT_HEADERDATA, this);
        Set(CURLOPT_XFERINFOFUNCTION, &Transfer::ShouldAbort);
        Set(CURLOPT_XFERINFODATA, this);
        // Progress reports are off by default; without this line ShouldAbort would never be
        // called.
        Set(CURLOPT_NOPROGRESS, 0L);
    }

    HttpResponse Run() {
        if (const CURLcode result = curl_easy_perform(m_curl.get()); result != CURLE_OK) {
            return {.TransportError = curl_easy_strerror(result)};
        }
        long status = 0;
        curl_easy_getinfo(m_curl.get(), CURLINFO_RESPONSE_CODE, &status);
        return {.Status = static_cast<int>(status), .Body = std::move(m_body), .Headers = std::move(m_responseHeaders)};
    }

private:
    // curl_easy_setopt is variadic and converts nothing, so a number must be passed in the exact
    // type that the option reads: 1L, not 1.
    void Set(CURLoption option, auto value) { curl_easy_setopt(m_curl.get(), option, value); }
    // Appending returns the head of the list. The old pointer is released first, or reset would
    // free the list that the new one still names.
    void AddHeader(const std::string& line) { m_headers.reset(curl_slist_append(m_headers.release(), line.c_str())); }

    void AttachForm(const std::vector<FormPart>& form) {
        m_form.reset(curl_mime_init(m_curl.get()));
        for (const FormPart& part : form) {
            curl_mimepart* added = curl_mime_addpart(m_form.get());
            curl_mime_name(added, part.Name.c_str());
            curl_mime_data(added, part.Content.data(), part.Content.size());
            if (!part.FileName.empty()) curl_mime_filename(added, part.FileName.c_str());
            if (!part.ContentType.empty()) curl_mime_type(added, part.ContentType.c_str());
        }
        Set(CURLOPT_MIMEPOST, m_form.get());
    }

    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* transfer) {
        std::string& body = static_cast<Transfer*>(transfer)->m_body;
        // Taking fewer bytes than were offered makes libcurl stop with a write error, so a body
        // over the limit ends as a TransportError, not as a text cut short.
        if (body.size() + count > MAX_RESPONSE_BYTES) return 0;
        body.append(bytes, count);
        return count;
    }

    /// Keeps the headers of the last answer only: an interim one, such as 100 Continue, comes before it.
    static std::size_t ReceiveHeader(char* bytes, std::size_t, std::size_t count, void* transfer) {
        auto& headers = static_cast<Transfer*>(transfer)->m_responseHeaders;
        std::string_view line(bytes, count);
        if (line.starts_with("HTTP/")) headers.clear();
        const std::size_t colon = line.find(':');
        if (colon == line.npos) return count;
        std::string name(line.substr(0, colon));
        std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
        line.remove_prefix(colon + 1);
        const std::size_t start = line.find_first_not_of(" \t");
        const std::size_t end = line.find_last_not_of(" \t\r\n");
        // "Content-Type: text/html" is stored as "content-type" with the value "text/html". A
        // header that is repeated keeps its last value.
        headers[std::move(name)] = start == line.npos ? "" : std::string(line.substr(start, end - start + 1));
        return count;
    }

    static int ShouldAbort(void* transfer, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
        return static_cast<Transfer*>(transfer)->m_abortCountAtStart != s_abortCount;
    }

    // Members are destroyed in reverse order, so the easy handle goes before the header list and
    // the form it points to.
    Handle<curl_slist> m_headers{nullptr, curl_slist_free_all};
    Handle<curl_mime> m_form{nullptr, curl_mime_free};
    Handle<CURL> m_curl{curl_easy_init(), curl_easy_cleanup};
    std::string m_body;
    std::map<std::string, std::string> m_responseHeaders;
    int m_abortCountAtStart = s_abortCount;
};

} // namespace

Task<HttpResponse> Send(HttpRequest request) {
    return OnPool([request = std::move(request)] { return SendAndWait(request); });
}

HttpResponse SendAndWait(const HttpRequest& request) {
    // Runs once, even when several threads send their first request together, and later calls see
    // the same result.
    static const CURLcode initialized = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (initialized != CURLE_OK) return {.TransportError = curl_easy_strerror(initialized)};
    if (!IsSecure(request.Url)) return {.TransportError = "The address is neither HTTPS nor on this machine"};
    return Transfer(request).Run();
}

void AbortAll() { ++s_abortCount; }

std::string AddressProblem(const std::string& url) {
    constexpr std::string_view BAD_PORT = "has a port that is not a number from 1 to 65535";
    const Handle<CURLU> parsed(curl_url(), curl_url_cleanup);
    // The flag lets unknown schemes through the parser, so that the check below can name the
    // scheme instead of giving the general message.
    switch (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), CURLU_NON_SUPPORT_SCHEME)) {
        case CURLUE_OK: break;
        case CURLUE_BAD_PORT_NUMBER: return std::string(BAD_PORT);
        case CURLUE_NO_HOST: return "names no host";
        case CURLUE_BAD_HOSTNAME:
        case CURLUE_BAD_IPV6: return "has a malformed host name";
        default: return "is not an address, such as https://example.org";
    }
    const std::string scheme = Part(parsed.get(), CURLUPART_SCHEME);
    if (scheme != "https" && scheme != "http") {
        return fmt::format("has the scheme {}, where it must be HTTPS, or HTTP on this machine", scheme);
    }
    if (Part(parsed.get(), CURLUPART_HOST).empty()) return "names no host";
    if (Part(parsed.get(), CURLUPART_PORT) == "0") return std::string(BAD_PORT);
    if (scheme == "http" && !IsLoopback(url)) return "is plain HTTP to another machine, where it must be HTTPS";
    return "";
}

bool IsSecure(const std::string& url) { return AddressProblem(url).empty(); }

bool IsReachable(const std::string& url) {
    ifaddrs* first = nullptr;
    // If the interfaces cannot be listed, the answer is true, as it is for loopback, which needs
    // no network.
    if (IsLoopback(url) || getifaddrs(&first) != 0) return true;
    const Handle<ifaddrs> owner(first, freeifaddrs);
    for (const ifaddrs* link = first; link; link = link->ifa_next) {
        if ((link->ifa_flags & IFF_RUNNING) && !(link->ifa_flags & IFF_LOOPBACK)) return true;
    }
    return false;
}

} // namespace Engine::Http
