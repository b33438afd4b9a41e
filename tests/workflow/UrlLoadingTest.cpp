#include "workflow/UrlLoading.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <future>
#include <mutex>

#include <stdlib.h>

#include "net/Download.h"
#include "workflow/ScriptFiles.h"
#include "tests/support/LoopbackHttpServer.h"
#include "workflow/HeadlessWorkbench.h"

namespace jsdebug::workflow {
namespace {

using jsdebug::loopback::HttpReply;
using jsdebug::loopback::httpResponse;
using jsdebug::loopback::LoopbackHttpServer;
using net::Download;
using net::downloadBytes;
using net::downloadScript;

std::string patterned(std::size_t size) {
  std::string s(size, '\0');
  for (std::size_t i = 0; i < size; ++i) s[i] = static_cast<char>('a' + (i * 7 + i / 251) % 26);
  return s;
}

// The test server is on this machine: a proxy configured for the user must not stand between.
const bool kNoProxy = [] {
  for (const char* name : {"http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"})
    ::unsetenv(name);
  return true;
}();

HttpReply route(const std::string& request) {
  auto is = [&](const char* path) {
    return request.rfind(std::string("GET ") + path + " ", 0) == 0;
  };
  if (is("/test.js")) return {httpResponse("200 OK", "function f(){return 1}")};
  if (is("/nul.js")) return {httpResponse("200 OK", std::string("var a=1;\0var b=2;", 17))};
  if (is("/empty.js")) return {httpResponse("200 OK", "")};
  if (is("/missing.js")) return {httpResponse("404 Not Found", "<h1>没有这个文件</h1>")};
  if (is("/large.js")) return {httpResponse("200 OK", patterned(300000))};
  if (is("/unsized.js")) return {httpResponse("200 OK", patterned(150001), false)};
  if (is("/cut.js")) {
    std::string r = httpResponse("200 OK", patterned(200000));
    r.resize(r.size() - 150000);  // the server goes away with 50,000 bytes sent
    return {r};
  }
  if (is("/moved.js"))
    return {"HTTP/1.0 302 Found\r\nLocation: /test.js\r\nContent-Length: 5\r\n\r\nmoved"};
  if (is("/a%20b.js")) return {httpResponse("200 OK", "spaced")};
  if (is("/liar.js"))  // announces far more than it sends, then closes
    return {"HTTP/1.0 200 OK\r\nContent-Length: 999999999999\r\n\r\nvar a=1;"};
  if (is("/loop.js"))
    return {"HTTP/1.0 302 Found\r\nLocation: /loop.js\r\nContent-Length: 4\r\n\r\nloop"};
  if (is("/slow.js")) return {httpResponse("200 OK", "slow"), 400};
  if (is("/fast.js")) return {httpResponse("200 OK", "fast")};
  return {httpResponse("500 Internal Server Error", "")};
}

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

class UrlLoadingTest : public DownloadTest {
 protected:
  // Runs the command and waits for its worker.
  void load() {
    std::promise<void> done;
    loadScriptFromUrl(bench, [&done] { done.set_value(); });
    ASSERT_EQ(std::future_status::ready, done.get_future().wait_for(std::chrono::seconds(30)));
  }
  HeadlessWorkbench bench;
};

TEST_F(UrlLoadingTest, SampleAddressNeedsNoNetwork) {
  bench.urlBox = kSampleAddress;
  int downloads = 0;
  bool finished = false;
  loadScriptFromUrl(bench, [&] { finished = true; }, [&](std::string_view) { ++downloads; return Download{}; });
  EXPECT_TRUE(finished);
  EXPECT_EQ(0, downloads);
  EXPECT_EQ(kSampleScript, bench.memoryEditor.wholeText());

  bench.urlBox = std::string(kSampleAddress) + " ";  // any other text is a real address
  std::promise<void> done;
  loadScriptFromUrl(bench, [&] { done.set_value(); }, [&](std::string_view a) {
    ++downloads;
    return Download{std::string(a), {}};
  });
  done.get_future().wait();
  EXPECT_EQ(1, downloads);
  EXPECT_EQ(std::string(kSampleAddress) + " ", bench.memoryEditor.wholeText());
}

TEST_F(UrlLoadingTest, DownloadReplacesTheEditorTextAndFocusesIt) {
  bench.memoryEditor.setText("old");
  bench.urlBox = server.url("/nul.js");
  load();
  EXPECT_EQ("var a=1;", bench.memoryEditor.wholeText());
  ASSERT_FALSE(bench.focusHistory.empty());
  EXPECT_EQ(Control::CodeEditor, bench.focusHistory.back());

  bench.urlBox = server.url("/empty.js");
  load();
  EXPECT_EQ("", bench.memoryEditor.wholeText());

  EXPECT_TRUE(bench.messages.empty());
}

// A failed download is no script: the editor keeps the user's text and a box says what failed.
TEST_F(UrlLoadingTest, AFailedDownloadKeepsTheEditorTextAndSaysWhy) {
  const std::string closed =
      "http://127.0.0.1:" + std::to_string(LoopbackHttpServer::closedPort()) + "/test.js";
  const std::string rows[][2] = {
      {closed, "无法连接到服务器"},
      {server.url("/missing.js"), "服务器返回错误状态 404"},
      {server.url("/cut.js"), "传输中断：收到 50000 字节，服务器说有 200000 字节"},
      {"ftp://127.0.0.1/test.js", "只能下载http或https地址"},
  };
  for (const auto& [address, reason] : rows) {
    bench.memoryEditor.setText("old");
    bench.messages.clear();
    bench.urlBox = address;
    load();
    EXPECT_EQ("old", bench.memoryEditor.wholeText()) << address;
    ASSERT_EQ(1u, bench.messages.size()) << address;
    EXPECT_EQ(downloadFailedMessage(address, reason), bench.messages[0].text);
    EXPECT_EQ(MessageIcon::Error, bench.messages[0].icon);
  }
}

TEST_F(UrlLoadingTest, AUtf8DownloadIsNotedInTheLogAndKeepsItsBytes) {
  const std::string utf8 = "var s = '\xE4\xB8\xAD';";
  for (const std::string& body : {utf8, std::string("var s = '中';")}) {
    bench.log = "before\r\n";
    bench.urlBox = "http://127.0.0.1/x.js";
    std::promise<void> done;
    loadScriptFromUrl(bench, [&] { done.set_value(); }, [&](std::string_view) { return Download{body, {}}; });
    done.get_future().wait();
    EXPECT_EQ(body, bench.memoryEditor.wholeText());
    EXPECT_EQ(std::string("before\r\n") + (body == utf8 ? kUtf8ScriptNote : ""), bench.log);
  }
}

// Asked when the script arrives, so that edits made during the download count; "取消" keeps the
// text, and the NUL cut is said as for a file.
TEST_F(UrlLoadingTest, ADownloadOverEditedTextAsksAndSaysItsNulCut) {
  const std::string question = "脚本已修改，还没有保存。\r\n确定要下载吗？修改将会丢失。";
  for (bool yes : {false, true}) {
    bench.memoryEditor.setText("edited");
    bench.questions.clear();
    bench.questionAnswer = yes;
    bench.log.clear();
    bench.urlBox = "http://127.0.0.1/x.js";
    std::promise<void> done;
    loadScriptFromUrl(bench, [&] { done.set_value(); },
                      [&](std::string_view) { return Download{std::string("ab\0cd", 5), {}}; });
    done.get_future().wait();
    ASSERT_EQ(1u, bench.questions.size());
    EXPECT_EQ(question, bench.questions[0].text);
    EXPECT_EQ("下载", bench.questions[0].title);
    EXPECT_EQ(yes ? "ab" : "edited", bench.memoryEditor.wholeText());
    EXPECT_EQ(yes ? "提示：这段脚本含有NUL字节（0x00），只保留了它前面的 2 字节（共 5 字节），保存时也只写入这一部分。\r\n"
                  : "",
              bench.log);
    EXPECT_EQ(yes ? std::vector<Control>{Control::CodeEditor} : std::vector<Control>{},
              bench.focusHistory);
    bench.focusHistory.clear();
  }
  // The sample address asks too; unedited text is replaced without a question.
  bench.memoryEditor.setText("edited");
  bench.questions.clear();
  bench.questionAnswer = false;
  bench.urlBox = kSampleAddress;
  loadScriptFromUrl(bench);
  EXPECT_EQ(1u, bench.questions.size());
  EXPECT_EQ("edited", bench.memoryEditor.wholeText());
  bench.memoryEditor.setSavePoint();
  loadScriptFromUrl(bench);
  EXPECT_EQ(1u, bench.questions.size());
  EXPECT_EQ(kSampleScript, bench.memoryEditor.wholeText());
}

TEST_F(UrlLoadingTest, TwoDownloadsAtOnceTheLaterFinisherWins) {
  std::promise<void> slowDone, fastDone;
  bench.urlBox = server.url("/slow.js");
  loadScriptFromUrl(bench, [&] { slowDone.set_value(); });
  // The first worker must have read its address before the box changes.
  while (server.requests().empty()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  bench.runOnGuiThread([&] { bench.urlBox = server.url("/fast.js"); });
  loadScriptFromUrl(bench, [&] { fastDone.set_value(); });
  fastDone.get_future().wait();
  EXPECT_EQ("fast", bench.memoryEditor.wholeText());
  slowDone.get_future().wait();
  EXPECT_EQ("slow", bench.memoryEditor.wholeText());
}

}  // namespace
}  // namespace jsdebug::workflow
