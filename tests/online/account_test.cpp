/*
 * Taps through the settings and start screens of the running game, then checks the text shown
 * against the state behind it. Renaming needs a player number from the server, so that test
 * connects first and only then proposes names. Restarting the game and reading a value again shows
 * that it was stored and not merely held in memory.
 */
#include "core/ui/widgets.h"
#include "online/server_test.h"

namespace {

class AccountTest : public support::ServerTest {
 protected:
  // Empties the field first, so that names proposed one after another don't run together. It stops
  // at the question or the refusal; confirming is left to the caller.
  void Propose(std::string_view name) {
    Find("NewPlayerName")->Get<engine::InputField>()->SetText("");
    Tap("NewPlayerName");
    Type(name);
    Tap("Rename");
  }
};

TEST_F(AccountTest, RenamingNeedsAConnectionAndAFitName) {
  Tap("Settings");
  EXPECT_TRUE(Sees("ID：#-1"));
  Tap("SetName");
  Propose("霜岚");
  EXPECT_TRUE(Sees("当前服务器未连接是否尝试连接？"));
  Tap("Define/Define");
  ASSERT_TRUE(RunUntil([] { return core::Game().PlayerID > 0; }));

  // One and ten characters fall outside the range, while nine pass below. Five emoji are ten
  // UTF-16 units. In "a&b<c" the tip names the & because it comes first.
  const std::pair<const char*, const char*> refusals[] = {
      {"霜", "昵称长度应在"},
      {"一二三四五六七八九十", "昵称长度应在"},
      {"😀😀😀😀😀", "昵称长度应在"},
      {"a&b<c", "昵称中不允许带有特殊符号&"},
      {"<", "昵称中不允许带有特殊符号<"},
  };
  for (const auto& [name, tip] : refusals) {
    Propose(name);
    EXPECT_TRUE(Sees(tip)) << name << ": " << Screen();
    EXPECT_FALSE(CanTap("Define/Define")) << name;
  }

  const std::string name = "一二三四五六七八九";
  Propose(name);
  EXPECT_EQ(core::Game().PlayerName, "");
  Tap("Define/Define");
  EXPECT_FALSE(CanTap("NewPlayerName"));
  Tap("SetName");
  Tap("Rename");
  EXPECT_TRUE(Sees("新旧名称不能一样"));
  Restart();
  EXPECT_EQ(core::Game().PlayerName, name);
}

TEST_F(AccountTest, SettingsActAtOnceAndAreKeptOnClosing) {
  Tap("Settings");
  Tap("YinLiang");
  Tap("MoveSet");
  EXPECT_EQ(engine::Current().volume, 0.5f);
  EXPECT_TRUE(core::Game().moveset);
  // The new volume is already heard here, but the file is written on closing, with both settings
  // in one line.
  EXPECT_FALSE(files().Exists("/Volume"));
  Tap("BackGround/Back");
  EXPECT_EQ(files().Read("/Volume"), "0.5-True");

  Restart();
  Tap("Settings");
  EXPECT_EQ(Find("YinLiang")->Get<engine::Slider>()->value(), 0.5f);
  EXPECT_TRUE(Find("MoveSet")->Get<engine::Toggle>()->value());
  Tap("LoginNet");
  Frames(3);
  Tap("Server/Email");
  EXPECT_EQ(Find("GameInLogin(Clone)"), nullptr);
  EXPECT_TRUE(Sees("邮箱"));
}

TEST_F(AccountTest, TheStartScreenConnectsAndLosingTheServerStartsNoGame) {
  Launch();
  LogIn();
  Tap("UserCenter");
  // There is no game yet that could be uploaded over the cloud save.
  EXPECT_EQ(Find("SaveYun"), nullptr);
  Tap("LoginNet");
  Frames(3);
  EXPECT_GT(core::Game().PlayerID, 0);
  EXPECT_EQ(Find("Profile/ID")->Get<engine::Text>()->text,
            "ID：#" + std::to_string(core::Game().PlayerID));

  server().Kill();
  ASSERT_TRUE(Eventually([] { return !core::Game().serverok; }));
  Tap("Define/Define");
  Tap("BackGround/Back");
  EXPECT_FALSE(core::Game().star);
  EXPECT_TRUE(CanTap("LoadGame"));
}

}  // namespace
