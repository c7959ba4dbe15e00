// The download dialog's installer step against a real loopback server, real files and the
// recorder standing in for the installer and for the program that opens web pages.
#include <gtest/gtest.h>

#include <winsock2.h>
#include <windows.h>

#include "app/ops/PlayerInstaller.h"
#include "app/ops/ShellTexts.h"
#include "http/NetHTTP.h"
#include "tests/wine/ops/ShellTestEnv.h"
#include "tests/wine/ops/WineTestUtil.h"
#include "tests/wine/util/DialogAnswerer.h"
#include "tests/wine/util/LoopbackServer.h"

using namespace tavlox::ops;
using namespace tavlox::wine_test;

namespace {

const char kSetupPath[] = "/QvodSetup3_blue.exe";
// The home address uses the reserved ".invalid" domain. Tests only check that the recorder was
// asked to open it.
const char kVendorHome[] = "http://vendor.invalid/home";

// The installer body is the recorder program itself, so starting the saved file runs the recorder
// and shows up as a line in RecorderLog.
std::string RecorderBytes() {
  std::string bytes;
  ReadWholeFile(DirectoryOfThisProgram() + L"recorder.exe", bytes);
  return bytes;
}

// max starts at -100 so a test can tell whether the set-maximum callback ran. positions collects
// every OnWork count, closes counts calls of the close callback, boxes holds the message boxes the
// answerer saw, and requests holds the request lines the server received.
struct Outcome {
  bool started = false;
  int64_t max = -100;
  std::vector<int64_t> positions;
  int closes = 0;
  std::vector<SeenBox> boxes;
  std::vector<std::string> requests;
};

// Runs the step against a fresh owner window, with every message box answered IDOK and a 5000 ms
// read limit. The two callbacks passed in record the progress maximum and each dialog close, and
// the result is whether the installer was started.
Outcome RunStep(LoopbackServer& server, const std::wstring& dir) {
  OwnerWindow dialog;
  Outcome o;
  DialogAnswerer answerer(IDOK);
  TNetHTTP http;
  http.SetReadTimeout(5000);
  http.OnWork = [&](TNetHTTP&, TWorkMode, int64_t count) { o.positions.push_back(count); };
  o.started = RunInstallerStep(dialog.Get(), http, {[&](int64_t max) { o.max = max; }, [&] { ++o.closes; }},
                               Narrow(dir), server.Url(kSetupPath), kVendorHome);
  o.boxes = answerer.Boxes();
  o.requests = server.Requests();
  return o;
}

// On failure nothing is started and the dialog is not closed. Exactly one box appears, with the
// failure text and only an OK button, and the recorder logs exactly one line: the vendor home
// page.
void ExpectFailurePath(const Outcome& o, const RecorderLog& log) {
  EXPECT_FALSE(o.started);
  EXPECT_EQ(o.closes, 0);  // the dialog stays
  ASSERT_EQ(o.boxes.size(), 1u);
  EXPECT_EQ(o.boxes[0].caption, kPromptCaption);
  EXPECT_EQ(o.boxes[0].text, kDownloadFailed);
  EXPECT_EQ(o.boxes[0].buttons, std::vector<int>{IDOK});
  auto lines = log.WaitFor(1);
  ASSERT_EQ(lines.size(), 1u);  // the vendor's home page, and nothing else
  EXPECT_NE(lines[0].find(kVendorHome), std::string::npos) << lines[0];
}

// Returns the path with a trailing backslash. If the directory already exists it is reused as is.
std::wstring FreshDir(const wchar_t* name) {
  std::wstring dir = TempDirectory() + name + L"\\";
  CreateDirectoryW(dir.c_str(), nullptr);
  return dir;
}

TEST(InstallerStep, FullDownloadIsSavedAndStarted) {
  const std::string installer = RecorderBytes();
  ASSERT_GT(installer.size(), 10000u);
  LoopbackServer server;
  const std::string head = LoopbackServer::Response("200 OK", installer);
  // HEAD gets only the header part of the full response: everything up to and including the first
  // blank line, so find() + 4 keeps the "\r\n\r\n". GET gets the whole response.
  server.Answer(kSetupPath, {ScriptedAnswer::Kind::Bytes, head.substr(0, head.find("\r\n\r\n") + 4), head});
  // A directory with a blank and Chinese characters, as the program's may have.
  const std::wstring dir = FreshDir((L"full " + Widen("\xE5\xAE\x89\xE8\xA3\x85")).c_str());  // "安装"
  WebPageRecorder pages;
  RecorderLog log;
  Outcome o = RunStep(server, dir);
  EXPECT_TRUE(o.started);
  EXPECT_EQ(o.closes, 1);
  EXPECT_TRUE(o.boxes.empty());
  EXPECT_EQ(o.requests, (std::vector<std::string>{"HEAD /QvodSetup3_blue.exe", "GET /QvodSetup3_blue.exe"}));
  EXPECT_EQ(o.max, static_cast<int64_t>(installer.size()));
  ASSERT_FALSE(o.positions.empty());
  // After a full download the file is saved under its final name, and no ".part" file is left
  // beside it.
  EXPECT_EQ(o.positions.back(), static_cast<int64_t>(installer.size()));  // the bar reaches the length
  std::string saved;
  ASSERT_TRUE(ReadWholeFile(dir + L"qvod_Setup.exe", saved));
  EXPECT_EQ(saved, installer);
  EXPECT_FALSE(FileExists(dir + L"qvod_Setup.exe.part"));
  auto lines = log.WaitFor(1);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("qvod_Setup.exe"), std::string::npos) << lines[0];
}

// When the installer is already in the directory, it is started with no request made and no box
// shown.
TEST(InstallerStep, InstallerBesideTheProgramStartsWithoutNetwork) {
  LoopbackServer server;
  const std::wstring dir = FreshDir(L"present");
  ASSERT_TRUE(CopyFileW((DirectoryOfThisProgram() + L"recorder.exe").c_str(), (dir + L"qvod_Setup.exe").c_str(), FALSE));
  WebPageRecorder pages;
  RecorderLog log;
  Outcome o = RunStep(server, dir);
  EXPECT_TRUE(o.started);
  EXPECT_EQ(o.closes, 1);
  EXPECT_TRUE(o.requests.empty());
  EXPECT_TRUE(o.boxes.empty());
  auto lines = log.WaitFor(1);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("qvod_Setup.exe"), std::string::npos) << lines[0];
}

struct FailureCase {
  const char* name;
  std::string head;
  std::string get;
  std::vector<std::string> requests;
  bool missingDirectory;
};

// Failures on the HEAD side stop before any GET, so only the HEAD is seen. The truncated case
// sends 7000 of the promised 20000 bytes. The last case points at a directory that does not exist.
TEST(InstallerStep, FailuresShowTheMessageAndTheVendorHomePage) {
  const std::string body(20000, 'x');
  const std::string fullHead = "HTTP/1.1 200 OK\r\nContent-Length: 20000\r\nConnection: close\r\n\r\n";
  const std::vector<std::string> both = {"HEAD /QvodSetup3_blue.exe", "GET /QvodSetup3_blue.exe"};
  const std::vector<std::string> headOnly = {"HEAD /QvodSetup3_blue.exe"};
  const FailureCase cases[] = {
      {"HEAD without Content-Length", "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n", fullHead + body, headOnly, false},
      {"HEAD redirect", "HTTP/1.1 302 Found\r\nLocation: /elsewhere\r\nContent-Length: 0\r\nConnection: close\r\n\r\n",
       fullHead + body, headOnly, false},
      {"HEAD error status", "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n", fullHead + body,
       headOnly, false},
      {"truncated body", fullHead, fullHead + body.substr(0, 7000), both, false},
      {"GET error status", fullHead, LoopbackServer::Response("500 Internal Server Error", "no"), both, false},
      {"unwritable directory", fullHead, fullHead + body, both, true},
  };
  // One page recorder serves every case. Each case gets its own server, directory and log, so
  // lines from one case cannot count in another.
  WebPageRecorder pages;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LoopbackServer server;
    server.Answer(kSetupPath, {ScriptedAnswer::Kind::Bytes, c.head, c.get});
    const std::wstring dir =
        c.missingDirectory ? TempDirectory() + L"no-such-dir\\" : FreshDir(Widen(std::string("fail ") + c.name).c_str());
    RecorderLog log;
    Outcome o = RunStep(server, dir);
    ExpectFailurePath(o, log);
    EXPECT_EQ(o.requests, c.requests);
    EXPECT_FALSE(FileExists(dir + L"qvod_Setup.exe"));
    EXPECT_FALSE(FileExists(dir + L"qvod_Setup.exe.part"));
  }
}

// A length of 0 is not a failure: the maximum is 0, both requests are made, and the file is
// created.
TEST(InstallerStep, ZeroLengthGoesAhead) {
  LoopbackServer server;
  const std::string empty = LoopbackServer::Response("200 OK", "");
  server.Answer(kSetupPath, {ScriptedAnswer::Kind::Bytes, empty, empty});
  const std::wstring dir = FreshDir(L"zero");
  WebPageRecorder pages;
  RecorderLog log;
  Outcome o = RunStep(server, dir);
  EXPECT_EQ(o.max, 0);
  EXPECT_EQ(o.requests.size(), 2u);
  EXPECT_TRUE(FileExists(dir + L"qvod_Setup.exe"));
}

TEST(InstallerStep, SilentServerEndsByTheTimeLimit) {
  LoopbackServer server;
  server.Answer(kSetupPath, {ScriptedAnswer::Kind::Silent, {}, {}});
  const std::wstring dir = FreshDir(L"silent");
  WebPageRecorder pages;
  RecorderLog log;
  const DWORD start = GetTickCount();
  Outcome o = RunStep(server, dir);  // read limit 5000 ms
  // A silent server must end the step by the read limit. The 20 s bound only checks that it does
  // not hang, not an exact count of waits.
  EXPECT_LT(GetTickCount() - start, 20000u);
  ExpectFailurePath(o, log);
}

// Only the shape is checked: an http address ending in the setup path, and a home address that is
// not empty.
TEST(InstallerStep, AddressesAreTheFixedPaths) {
  const std::string url = PlayerInstallerUrl();
  EXPECT_EQ(url.rfind("http://", 0), 0u);
  EXPECT_EQ(url.substr(url.size() - std::string(kSetupPath).size()), kSetupPath);
  EXPECT_FALSE(PlayerVendorHome().empty());
}

}  // namespace
