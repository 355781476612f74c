// The loopback account service checks the device report's "sign" as the real one does.
#include "Utils/Crypto/MD5Checksum.h"
#include "support/peers/LoopbackAccountService.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <string>

namespace {

// The service is given this key and the test hashes with it too, so a right sign can only come
// from both sides joining the same fields and the same key.
const char* const kKey = "5d0e6b1f94c27a83e1b6f0d4a95c3e72";
const char* const kPath = "/userver/game/updateMacId";

// Puts the sign between quotes unescaped, so it must hold no quote or backslash. The other fields
// are fixed and must stay in step with the text hashed below.
std::string report(const std::string& sign) {
    return R"(data={"appID":1,"userId":7,"umacid":"dev-1","idfv":"","sign":")" + sign + R"("})";
}

TEST(AccountSign, TheDeviceReportNeedsTheSignOfItsFieldsAndTheKey) {
    LoopbackAccountService service;
    service.answer(kPath, 200, R"({"result":1,"msg":""})");
    service.checkSigns(kKey);
    httplib::Client client("127.0.0.1", service.port());
    // The signed text is each field as name=value in the body's order with nothing between them,
    // then the key. An empty idfv still adds "idfv=", and the sign itself is left out.
    const std::string right = MD5Checksum::GetMD5OfString(std::string("appID=1userId=7umacid=dev-1idfv=") + kKey);
    struct Case {
        const char* name;
        std::string body;
        const char* answer;
    };
    const Case cases[] = {
        {"right sign", report(right), R"({"result":1,"msg":""})"},
        {"another key's sign", report(MD5Checksum::GetMD5OfString("appID=1userId=7umacid=dev-1idfv=other")),
         R"({"result":0,"msg":"wrong sign"})"},
        {"no sign", R"(data={"appID":1,"userId":7,"umacid":"dev-1","idfv":""})", R"({"result":0,"msg":"wrong sign"})"},
        {"no JSON", "data=nonsense", R"({"result":0,"msg":"wrong sign"})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto result = client.Post(kPath, c.body, "application/x-www-form-urlencoded");
        // Stops the test when no reply came, since the next line reads through the result.
        ASSERT_TRUE(result);
        EXPECT_EQ(result->body, c.answer);
    }
    // Requests that carry no sign are answered as scripted.
    service.answer("/userver/game/getSvrList", 200, R"({"result":1})");
    // This body has no sign either, yet it gets its scripted answer, while the unsigned report
    // above was refused.
    const auto zones = client.Post("/userver/game/getSvrList", "data={}", "application/x-www-form-urlencoded");
    ASSERT_TRUE(zones);
    EXPECT_EQ(zones->body, R"({"result":1})");
}

}  // namespace
