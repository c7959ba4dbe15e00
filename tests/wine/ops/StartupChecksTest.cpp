// The update check and the player check against a real loopback server, the real registry and a
// recorder standing in for the updater; message boxes are answered by pressing their buttons.
#include <gtest/gtest.h>

#include <winsock2.h>
#include <windows.h>

#include <optional>
#include <string>

#include "app/ops/ShellTexts.h"
#include "app/ops/StartupChecks.h"
#include "http/NetHTTP.h"
#include "tests/native/http/UnansweredListener.h"
#include "tests/wine/ops/ShellTestEnv.h"
#include "tests/wine/ops/WineTestUtil.h"
#include "tests/wine/util/DialogAnswerer.h"
#include "tests/wine/util/LoopbackServer.h"

using namespace tavlox::ops;
using namespace tavlox::wine_test;

namespace {

// Path the version file is served at in these tests; the one request each check sends must be
// "GET" of exactly this path.
const char kVerPath[] = "/tavlox/ver.txt";

// One update-check case: `requestExpected` says whether the check reaches the server at all,
// `offerExpected` whether the Yes/No prompt appears.
struct UpdateCase {
  const char* name;
  std::optional<std::string> installed;  // none: no "ver" value
  ScriptedAnswer answer;
  bool requestExpected;
  bool offerExpected;
};

// A 200 answer whose body is `text` as given, so "13\n" keeps its line break.
ScriptedAnswer Body(const std::string& text) { return {ScriptedAnswer::Kind::Bytes, {}, LoopbackServer::Response("200 OK", text)}; }
// A status-only answer with the fixed body "moved"; extra header lines must each end in "\r\n", as
// the redirect case shows.
ScriptedAnswer Status(const std::string& status, const std::string& headers = {}) {
  return {ScriptedAnswer::Kind::Bytes, {}, LoopbackServer::Response(status, "moved", headers)};
}

// The ASSERT here only leaves this helper, so the caller's later expectations still run after a
// wrong box count.
void CheckOfferBox(const std::vector<SeenBox>& boxes, HWND owner) {
  ASSERT_EQ(boxes.size(), 1u);  // the prompt comes once
  EXPECT_EQ(boxes[0].caption, kPromptCaption);
  EXPECT_EQ(boxes[0].text, kUpdatePrompt);
  EXPECT_EQ(boxes[0].buttons, (std::vector<int>{IDYES, IDNO}));
  EXPECT_EQ(boxes[0].owner, owner);
}

TEST(CheckUpdate, OffersOnlyAHigherPublishedVersion) {
  // Traced against the table: " 7" vs "$A" offers because 10 > 7, "0x0C" vs "13" offers because 12
  // < 13, and "-1" vs "0" offers. A trailing "\n" makes the published text unusable, so no offer.
  // An unreadable installed value stops the check before any request. A redirect is not followed:
  // one request, no offer.
  const UpdateCase cases[] = {
      {"12 vs 13", "12", Body("13"), true, true},
      {"13 vs 13", "13", Body("13"), true, false},
      {"13 vs 12", "13", Body("12"), true, false},
      {"trailing line break", "12", Body("13\n"), true, false},
      {"blank-led and hexadecimal", " 7", Body("$A"), true, true},
      {"hexadecimal installed", "0x0C", Body("13"), true, true},
      {"negative installed", "-1", Body("0"), true, true},
      {"empty installed", "", Body("13"), false, false},
      {"installed not a number", "v12", Body("13"), false, false},
      {"no value", std::nullopt, Body("13"), false, false},
      {"published empty", "12", Body(""), true, false},
      {"published not a number", "12", Body("<html>13</html>"), true, false},
      {"redirect", "12", Status("302 Found", "Location: /tavlox/ver2.txt\r\n"), true, false},
      {"error status", "12", Status("404 Not Found"), true, false},
      {"server error", "12", Status("500 Internal Server Error"), true, false},
  };
  // One owner window serves every case, and each prompt must name it as owner.
  OwnerWindow owner;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh server per case, so `Requests()` counts only this case's traffic.
    LoopbackServer server;
    server.Answer(kVerPath, c.answer);
    // Deleted first so that a value left by an earlier case or test cannot leak in.
    DeleteRegKey(HKEY_LOCAL_MACHINE, kVersionKey);
    if (c.installed) SetRegString(HKEY_LOCAL_MACHINE, kVersionKey, kVersionValue, *c.installed);
    // Collects the lines written by the recorder that is started in place of the updater; no lines
    // means nothing was started.
    RecorderLog log;
    int terminations = 0;
    bool accepted;
    std::vector<SeenBox> boxes;
    {
      // Answers No to every box. Its scope ends before the checks, so the boxes are copied out
      // first.
      DialogAnswerer answerer(IDNO);
      TNetHTTP http;
      accepted = CheckUpdate(owner.Get(), http, [&] { ++terminations; }, server.Url(kVerPath));
      boxes = answerer.Boxes();
    }
    EXPECT_FALSE(accepted);
    EXPECT_EQ(terminations, 0);
    // Exactly one request when the installed value is usable, none otherwise.
    EXPECT_EQ(server.Requests().size(), c.requestExpected ? 1u : 0u);
    // Guarded so that index 0 is never read when the count check above has already failed.
    if (c.requestExpected && !server.Requests().empty()) {
      EXPECT_EQ(server.Requests()[0], "GET /tavlox/ver.txt");
    }
    if (c.offerExpected) {
      CheckOfferBox(boxes, owner.Get());
    } else {
      EXPECT_TRUE(boxes.empty());
    }
    EXPECT_TRUE(log.Lines().empty());  // "No" starts nothing
  }
  DeleteRegKey(HKEY_LOCAL_MACHINE, kVersionKey);
}

TEST(CheckUpdate, YesStartsTheUpdaterAndRequestsTermination) {
  OwnerWindow owner;
  LoopbackServer server;
  server.Answer(kVerPath, Body("13"));
  // REG_EXPAND_SZ is accepted like a plain string value, unlike the DWORD in the next test.
  SetRegString(HKEY_LOCAL_MACHINE, kVersionKey, kVersionValue, "12", REG_EXPAND_SZ);
  RecorderLog log;
  int terminations = 0;
  DialogAnswerer answerer(IDYES);
  TNetHTTP http;
  EXPECT_TRUE(CheckUpdate(owner.Get(), http, [&] { ++terminations; }, server.Url(kVerPath)));
  EXPECT_EQ(terminations, 1);
  CheckOfferBox(answerer.Boxes(), owner.Get());
  // The updater beside the program, started with exactly this command line.
  auto lines = log.WaitFor(1);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], "LiveUpdate.exe update");
  DeleteRegKey(HKEY_LOCAL_MACHINE, kVersionKey);
}

TEST(CheckUpdate, ValueOfAnotherTypeSendsNoRequest) {
  LoopbackServer server;
  server.Answer(kVerPath, Body("13"));
  DeleteRegKey(HKEY_LOCAL_MACHINE, kVersionKey);
  // A DWORD 12 is lower than the published 13, yet the check ends before the network: no request,
  // no box, false.
  SetRegDword(HKEY_LOCAL_MACHINE, kVersionKey, kVersionValue, 12);
  DialogAnswerer answerer(IDYES);
  TNetHTTP http;
  EXPECT_FALSE(CheckUpdate(nullptr, http, [] {}, server.Url(kVerPath)));
  EXPECT_TRUE(server.Requests().empty());
  EXPECT_TRUE(answerer.Boxes().empty());
  DeleteRegKey(HKEY_LOCAL_MACHINE, kVersionKey);
}

// An update check against `url` that gets no answer: it fails by the read limit (1.5 s here)
// and asks nothing.
void ExpectUpdateCheckEndsByTheTimeLimit(const std::string& url) {
  SetRegString(HKEY_LOCAL_MACHINE, kVersionKey, kVersionValue, "12");
  DialogAnswerer answerer(IDYES);
  TNetHTTP http;
  http.SetReadTimeout(1500);  // the shell's limit is 30000 ms; a shorter one keeps the test short
  const DWORD start = GetTickCount();
  EXPECT_FALSE(CheckUpdate(
      nullptr, http, [] {}, url));
  const DWORD elapsed = GetTickCount() - start;
  // With the 1500 ms limit the elapsed time must land between 1000 and 15000 ms, well below the
  // 30000 ms shell limit.
  EXPECT_GE(elapsed, 1000u);
  EXPECT_LT(elapsed, 15000u);
  EXPECT_TRUE(answerer.Boxes().empty());
  DeleteRegKey(HKEY_LOCAL_MACHINE, kVersionKey);
}

TEST(CheckUpdate, SilentServerEndsByTheTimeLimit) {
  LoopbackServer server;
  // The server takes the request but never answers, so exactly one request is seen and the read
  // limit ends the check.
  server.Answer(kVerPath, {ScriptedAnswer::Kind::Silent, {}, {}});
  ExpectUpdateCheckEndsByTheTimeLimit(server.Url(kVerPath));
  EXPECT_EQ(server.Requests().size(), 1u);
}

TEST(CheckUpdate, UnansweredConnectEndsByTheTimeLimit) {
  // An update server whose host drops connection attempts: the read limit bounds the connect too.
  UnansweredListener quiet;
  // No request count is checked here because nothing is ever accepted on this listener.
  ExpectUpdateCheckEndsByTheTimeLimit(quiet.Url(kVerPath));
}

TEST(CheckUpdate, GivesAComponentWithoutLimitTheShellsLimit) {
  DeleteRegKey(HKEY_LOCAL_MACHINE, kVersionKey);
  SetRegString(HKEY_LOCAL_MACHINE, kVersionKey, kVersionValue, "12");
  LoopbackServer server;
  server.Answer(kVerPath, Body("12"));
  TNetHTTP http;
  EXPECT_EQ(http.ReadTimeout(), 0);  // the component's own default
  CheckUpdate(nullptr, http, [] {}, server.Url(kVerPath));
  // CheckUpdate itself applies the shell's limit to a component still at 0; ConfigureShellHttp
  // gives 30000 ms to a fresh one.
  EXPECT_EQ(http.ReadTimeout(), kShellReadTimeoutMs);
  TNetHTTP other;
  ConfigureShellHttp(other);
  EXPECT_EQ(other.ReadTimeout(), 30000);
  DeleteRegKey(HKEY_LOCAL_MACHINE, kVersionKey);
}

TEST(CheckUpdate, UpdateUrlIsTheFixedPathOnTheUpdateHost) {
  const std::string url = UpdateVersionUrl();
  EXPECT_EQ(url.rfind("http://", 0), 0u);
  EXPECT_EQ(url.substr(url.size() - std::string(kVerPath).size()), kVerPath);
}

TEST(PlayerCheck, AsksOnlyWhenThePlayerIsMissing) {
  OwnerWindow owner;
  // `boxes` is the number of prompts expected and `result` is what AskToInstallPlayer must return.
  struct Case {
    const char* name;
    bool keyPresent;
    int answer;
    bool result;
    size_t boxes;
  } cases[] = {
      {"key present", true, IDYES, false, 0},
      {"answered No", false, IDNO, false, 1},
      {"answered Yes", false, IDYES, true, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    DeleteRegKey(HKEY_CURRENT_USER, kPlayerKey);
    // Any value creates the key; the table then expects no prompt and false even though the
    // answerer would say Yes.
    if (c.keyPresent) SetRegString(HKEY_CURRENT_USER, kPlayerKey, "x", "1");
    EXPECT_EQ(IsQvodInstalled(), c.keyPresent);
    DialogAnswerer answerer(c.answer);
    EXPECT_EQ(AskToInstallPlayer(owner.Get()), c.result);
    auto boxes = answerer.Boxes();
    ASSERT_EQ(boxes.size(), c.boxes);
    if (!boxes.empty()) {
      EXPECT_EQ(boxes[0].caption, kPromptCaption);
      EXPECT_EQ(boxes[0].text, PlayerPromptText());
      EXPECT_EQ(boxes[0].buttons, (std::vector<int>{IDYES, IDNO}));
      EXPECT_EQ(boxes[0].owner, owner.Get());
    }
  }
  DeleteRegKey(HKEY_CURRENT_USER, kPlayerKey);
}

TEST(PlayerCheck, PromptTextIsOneCarriageReturnAndFourteenBlanks) {
  const std::string text = PlayerPromptText();
  const std::string head = kPlayerPromptHead;
  // Guards the substr below: the text must reach past the head plus 15 characters.
  ASSERT_GT(text.size(), head.size() + 15);
  // Directly after the head come one carriage return and 14 blanks, with no line feed anywhere in
  // the text.
  EXPECT_EQ(text.substr(head.size(), 15), "\r              ");
  EXPECT_EQ(text.find('\n'), std::string::npos);
}

TEST(RunStartupChecks, UpdateThenPlayerPrompt) {
  OwnerWindow owner;
  LoopbackServer server;
  server.Answer(kVerPath, Body("13"));
  SetRegString(HKEY_LOCAL_MACHINE, kVersionKey, kVersionValue, "12");
  DeleteRegKey(HKEY_CURRENT_USER, kPlayerKey);
  // Counts calls of the callback that shows the download dialog; a Yes to the player prompt must
  // call it once.
  int dialogs = 0;
  DialogAnswerer answerer(IDYES);
  TNetHTTP http;
  // The production URL is not reachable here; the update check then ends silently and the
  // player check still runs.
  RunStartupChecks(owner.Get(), http, [] {}, [&] { ++dialogs; });
  EXPECT_EQ(dialogs, 1);
  auto boxes = answerer.Boxes();
  // At least one box, because an update offer may or may not come first; the last box must be the
  // player prompt.
  ASSERT_GE(boxes.size(), 1u);
  EXPECT_EQ(boxes.back().text, PlayerPromptText());
  DeleteRegKey(HKEY_LOCAL_MACHINE, kVersionKey);
}

}  // namespace
