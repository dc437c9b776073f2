/*
 * Holds the player's session with the backend and makes the calls on their cloud items. Every
 * sign-in and refresh ends in OpenSession, which stores the player id, both tokens and the time
 * for the next refresh. Item calls pass through CallOnItems, which needs a signed-in player,
 * renews the token if due and then sends it along. Failures leave the tasks as exceptions.
 */
#include "Platform/BackendClient.h"

#include <nlohmann/json.hpp>

#include "Engine/Async/Waits.h"
#include "Engine/Core/Exception.h"
#include "Engine/Net/Http.h"
#include "Engine/Storage/Configuration.h"
#include "Engine/Time/Clock.h"
#include "Platform/SecretFile.h"
#include "Support/Url.h"

namespace Platform {
namespace {

using namespace Engine;
using nlohmann::json;

// Turns an unsuccessful response into an exception, so the callers handle only successful ones.
Task<HttpResponse> Call(HttpRequest request) {
    HttpResponse response = co_await Http::Send(std::move(request));
    if (!response.IsSuccess()) throw Exception("The backend request failed: " + response.Error());
    co_return response;
}

/// The parser's own errors quote the text, which may hold a token.
json ParseAnswer(const std::string& body) {
    // With exceptions off, text that is not JSON gives a discarded value. That is no object
    // either, so the one check below catches both cases.
    json answer = json::parse(body, nullptr, false);
    if (!answer.is_object()) throw Exception("The backend's answer is not a JSON object.");
    return answer;
}

} // namespace

Task<> BackendClient::Initialize() {
    co_await NextFrame();
    // The address that a player may set, and the one that is called, which builds on it unless it is set too.
    for (const std::string_view setting : {"BACKEND_URL", "CLOUD_API_URL"}) {
        if (const std::string problem = Http::AddressProblem(Configuration::Get(setting)); !problem.empty()) {
            throw Exception(fmt::format("The backend's address {} {}.", Configuration::Variable(setting), problem));
        }
    }
}

Task<> BackendClient::SignInAnonymously() {
    co_await OpenSession("anonymous", {{"device", ReadOrCreateSecret(m_deviceFile)}});
}

Task<> BackendClient::SignInWithCode(std::string gameServicesCode) {
    // The device secret goes along with the code, from the same file that the anonymous sign-in
    // uses.
    co_await OpenSession("code", {{"device", ReadOrCreateSecret(m_deviceFile)}, {"code", gameServicesCode}});
}

Task<> BackendClient::RefreshIfDue() {
    // Timed on the boot clock, which nobody can set; one behind the issue is another boot's.
    const TimeSpan now = Clock::SinceBoot();
    // Without a refresh token there is no session to renew. NoteTokenRefused sets m_refreshAt to
    // zero, which makes the last test true at the next call.
    if (!m_refreshToken.empty() && (now < m_issuedAt || now >= m_refreshAt)) {
        co_await OpenSession("refresh", {{"refreshToken", m_refreshToken}});
    }
}

Task<BackendClient::StoredItems> BackendClient::LoadItems(std::vector<std::string> keys) {
    const HttpResponse answer = co_await CallOnItems("POST", "item-query", json{{"keys", keys}}.dump());
    // A missing "items", or a value in it that is not a string, throws instead of passing for an
    // empty store.
    co_return StoredItems{ParseAnswer(answer.Body).at("items").get<Items>(), answer.Header("etag")};
}

Task<> BackendClient::DeleteAllItems() { co_await CallOnItems("DELETE", "items", ""); }

std::string BackendClient::ItemsUrl(const std::string& playerId, std::string_view operation) {
    // The ids are encoded so that a slash in one cannot change the path. The operation goes in as
    // it stands and must already suit a URL.
    return fmt::format("{}/data/projects/{}/players/{}/{}", Configuration::Get("CLOUD_API_URL"),
                       Support::PercentEncode(Configuration::Get("CLOUD_PROJECT_ID")), Support::PercentEncode(playerId),
                       operation);
}

Task<> BackendClient::OpenSession(std::string method, Items credentials) {
    // Taken before the request, so the time the answer spends on its way counts against the
    // token's life.
    const TimeSpan askedAt = Clock::SinceBoot();
    const json session = ParseAnswer((co_await Call({.Method = "POST",
                                                     .Url = Configuration::Get("CLOUD_API_URL") + "/auth/" + method,
                                                     .Json = json(credentials).dump()}))
                                         .Body);
    const std::chrono::seconds lifetime(session.at("expiresIn").get<int>());
    // All three fields are read before any member is assigned, so an answer that lacks one throws
    // and leaves the old session whole.
    std::tie(m_playerId, m_accessToken, m_refreshToken) = std::tuple<std::string, std::string, std::string>(
        session.at("playerId"), session.at("accessToken"), session.at("refreshToken"));
    m_issuedAt = askedAt;
    // A token that lives 3600 seconds is due for renewal 1800 seconds after it was asked for.
    m_refreshAt = askedAt + lifetime / 2;
}

Task<HttpResponse> BackendClient::CallOnItems(std::string method, std::string operation, std::string json) {
    if (m_playerId.empty()) throw Exception("Nobody is signed in to the backend.");
    // Must come before the request is built, because a refresh replaces the m_accessToken that the
    // request carries.
    co_await RefreshIfDue();
    co_return co_await Call(
        {.Method = method, .Url = ItemsUrl(m_playerId, operation), .BearerToken = m_accessToken, .Json = json});
}

} // namespace Platform
