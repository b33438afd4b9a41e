// The download itself (libcurl here, WinHTTP on Windows) against a server on 127.0.0.1: bodies
// as sent, failures told apart from scripts in the same words on both systems, the redirect and
// size caps, the request as it goes out.
#include "net/Download.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/DownloadRoutes.h"

namespace jsdebug::net {
namespace {

using loopback::HttpReply;
using loopback::httpResponse;
using loopback::LoopbackHttpServer;
using loopback::patterned;
using loopback::route;

class DownloadTest : public ::testing::Test {
 protected:
  LoopbackHttpServer server{route};
};

TEST_F(DownloadTest, BodiesComeBackAsSentWhateverTheStatus) {
  EXPECT_EQ("function f(){return 1}", downloadBytes(server.url("/test.js")));
  EXPECT_EQ(std::string("var a=1;\0var b=2;", 17), downloadBytes(server.url("/nul.js")));
  EXPECT_EQ("", downloadBytes(server.url("/empty.js")));
  EXPECT_EQ("<h1>没有这个文件</h1>", downloadBytes(server.url("/missing.js")));
  EXPECT_EQ(patterned(300000), downloadBytes(server.url("/large.js")));
  EXPECT_EQ(patterned(150001), downloadBytes(server.url("/unsized.js")));
  EXPECT_EQ("function f(){return 1}", downloadBytes(server.url("/moved.js")));
}

TEST_F(DownloadTest, ABrokenTransferGivesTheBytesSoFar) {
  EXPECT_EQ(patterned(50000), downloadBytes(server.url("/cut.js")));
  EXPECT_EQ("var a=1;", downloadBytes(server.url("/liar.js")));
}

// What a download gives beside its bytes: why they are not the script, or nothing.
TEST_F(DownloadTest, FailuresAreToldApartFromScripts) {
  const std::string port = std::to_string(server.port());
  struct Row {
    std::string address;
    std::string failure;
  } rows[] = {
      {server.url("/test.js"), ""},
      {server.url("/empty.js"), ""},  // an empty script is still a script
      {server.url("/unsized.js"), ""},
      {server.url("/moved.js"), ""},
      {server.url("/missing.js"), "服务器返回错误状态 404"},
      {server.url("/other.js"), "服务器返回错误状态 500"},
      {server.url("/cut.js"), "传输中断：收到 50000 字节，服务器说有 200000 字节"},
      {server.url("/liar.js"), "传输中断：收到 8 字节，服务器说有 999999999999 字节"},
      {server.url("/loop.js"), "重定向次数过多"},
      {"http://127.0.0.1:" + std::to_string(LoopbackHttpServer::closedPort()) + "/", "无法连接到服务器"},
      {"http://no-such-host.invalid/test.js", "找不到主机"},
      {"", "只能下载http或https地址"},
      {"ftp://127.0.0.1:" + port + "/test.js", "只能下载http或https地址"},
      {"127.0.0.1:" + port + "/test.js", "只能下载http或https地址"},
  };
  for (const Row& row : rows) {
    const Download got = downloadScript(row.address);
    EXPECT_EQ(row.failure, got.failure) << row.address;
    EXPECT_EQ(downloadBytes(row.address), got.bytes) << row.address;
  }
}

TEST_F(DownloadTest, EndlessRedirectsEnd) {
  EXPECT_EQ("", downloadBytes(server.url("/loop.js")));
  EXPECT_LE(server.requests().size(), 12u);
}

TEST_F(DownloadTest, RequestLineAndHeaders) {
  downloadBytes(server.url("/test.js#fragment"));
  downloadBytes("http://user:secret@127.0.0.1:" + std::to_string(server.port()) + "/test.js");
  const std::vector<std::string> requests = server.requests();
  ASSERT_EQ(2u, requests.size());
  const std::string& r = requests[0];
  EXPECT_EQ(0u, r.find("GET /test.js HTTP/1.0\r\n")) << r;
  EXPECT_NE(std::string::npos, r.find("\r\nUser-Agent: Mozilla/4.0 (compatible; MSIE 6.0; Windows NT 5.0)\r\n"));
  EXPECT_NE(std::string::npos, r.find("\r\nAccept: */*\r\n"));
  EXPECT_NE(std::string::npos, r.find("\r\nPragma: no-cache\r\n"));
  EXPECT_EQ(std::string::npos, r.find("fragment"));
  EXPECT_EQ(std::string::npos, r.find("Authorization"));
  // user:secret in base64
  EXPECT_NE(std::string::npos, requests[1].find("\r\nAuthorization: Basic dXNlcjpzZWNyZXQ=\r\n"));
}

TEST_F(DownloadTest, SpacesAreSentEncodedLineBreaksNeverReachTheRequest) {
  EXPECT_EQ("spaced", downloadBytes(server.url("/a b.js")));
  EXPECT_EQ("", downloadBytes(server.url("/test.js\r\nX-Injected: 1")));
  for (const std::string& r : server.requests()) EXPECT_EQ(std::string::npos, r.find("X-Injected"));
}

TEST_F(DownloadTest, OnlyHttpAddressesAreFetched) {
  const std::string port = std::to_string(server.port());
  EXPECT_EQ("", downloadBytes(""));
  EXPECT_EQ("", downloadBytes("127.0.0.1:" + port + "/test.js"));  // no scheme: not guessed
  EXPECT_EQ("", downloadBytes("ftp://127.0.0.1:" + port + "/test.js"));
  EXPECT_EQ("", downloadBytes("file:///etc/hostname"));
  EXPECT_EQ("", downloadBytes("http://"));
  EXPECT_EQ("", downloadBytes("http://127.0.0.1:" + std::to_string(LoopbackHttpServer::closedPort()) + "/"));
  EXPECT_TRUE(server.requests().empty());
  EXPECT_EQ("function f(){return 1}", downloadBytes("HTTP://127.0.0.1:" + port + "/test.js"));
}

// A redirect must not lead a download off the web.
TEST(DownloadRedirect, ToAnotherSchemeGivesNothing) {
  LoopbackHttpServer server([](const std::string&) {
    return HttpReply{"HTTP/1.0 302 Found\r\nLocation: file:///etc/hostname\r\nContent-Length: 0\r\n\r\n"};
  });
  EXPECT_EQ("", downloadBytes(server.url("/x.js")));
}

// A server that never stops sending must not take all memory: one byte past the cap ends the
// download, and what arrived up to the cap is kept.
TEST(DownloadCap, OneBytePastTheCapIsNoScript) {
  LoopbackHttpServer server([](const std::string&) {
    return HttpReply{httpResponse("200 OK", std::string(kMaxDownloadBytes + 1, 'a'), false)};
  });
  const Download got = downloadScript(server.url("/endless.js"));
  EXPECT_EQ("超过256MB，不是脚本", got.failure);
  EXPECT_EQ(kMaxDownloadBytes, got.bytes.size());
}

}  // namespace
}  // namespace jsdebug::net
