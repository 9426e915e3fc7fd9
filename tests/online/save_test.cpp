/*
 * Follows a save along its whole path: GatherSave collects the game into a record, SaveAdd gives
 * its JSON text, Save encrypts and writes it, ParseSave checks a text, and LoadSet puts an
 * accepted record into the game. Tests of single rules use Apply or ParseSave, which need no file.
 * Tests of what the player meets write an encrypted file, relaunch and tap through the start
 * screen. Most records begin as a gathered one with a small edit, so state left by an earlier load
 * travels into the next record unless the edit resets it.
 */
#include "online/save/save.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <tuple>

#include "core/hooks.h"
#include "field/state.h"
#include "model/intake.h"
#include "model/roster.h"
#include "model/state.h"
#include "online/state.h"
#include "platform/cipher.h"
#include "storage_crafting/workshop/enchant.h"
#include "support/game_test.h"

namespace online {
namespace {

using Edit = std::function<void(SaveLoad&)>;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr int kDragonFang = 136;  ///< A legendary weapon: its slots hold dust.

class SaveTest : public support::GameTest {
 protected:
  // Relative to files().root(). The folder is the TapID of the logged-in player, and saves that
  // are kept aside land beside the file with suffixes such as .old-1 or .damaged-1.
  static constexpr const char* kFile = "tester/file";

  /// Gives the game something in most corners of the record.
  static void Play() {
    model::ModelState& state = model::State();
    for (int grade = 0; grade < 3; ++grade)
      model::NewRole(core::Game().NomalRoleList.at(grade).ID, grade);
    // A copy of the pointers, so the indices below keep naming the same roles whatever the calls
    // do to the list. Each role gets a different fate: 0 fights, 1 is away with TXTeam and 2 is
    // dead.
    const std::vector<model::RolePtr> roster = state.SoloRoleList;
    const model::PiecePtr worn = model::MakePiece(1, 20, true, true, 0);
    roster[0]->ChangeEquipment(worn, static_cast<model::Slot>(worn->Part));
    roster[2]->Die = true;
    state.FightTeam.Set(0, 4, roster[0], true);
    state.TeamList.emplace_back(std::make_shared<model::Team>())->Set(0, 1, roster[2], false);
    state.TXTeam.Post(roster[1], 3);
    // One piece of every template, so that each part's list and each template goes through the
    // record.
    for (const core::Equipment& row : core::Game().EquipmentList) {
      model::NewEquipment(row.EquipmentId, 30, false, 300);
      model::FindSEL(model::PartOf(row)).front()->Recompute();
    }
    // Five billion does not fit in 32 bits, so a step that narrowed the value would change the
    // text that is compared after loading.
    for (core::Enemy& enemy : core::Game().EnemyList) enemy.LZHPDown = enemy.LZ ? 5'000'000'000 : 0;
    core::MainStory().SetStage(5);
    core::RawItem(3).Change(17);
    core::Game().ChangeGlod(1234);
    core::Game().EquipmentList[2].PickLevel = 9;
    field::State().FindLieXi[2] = true;
    State().DuiHuanMaHave[5] = true;
  }

  // The edit works on a typed record, so it can break the game's rules but not the JSON itself.
  // Missing keys, misspelt keys and wrong types need Replaced or a handwritten text.
  static std::string Edited(const Edit& edit) {
    SaveLoad record = GatherSave();
    edit(record);
    return engine::ToJson(record);
  }

  // Loads over the running game, with no file and no relaunch. If ParseSave refuses the record,
  // value() throws and the test fails there, before it can check state that was never loaded.
  static void Apply(const Edit& edit) { LoadSet(ParseSave(Edited(edit)).record.value()); }

  // The two overloads do not compete: a lambda does not convert to a string, and a string literal
  // cannot be called, so it does not convert to an Edit.
  std::string Encrypted(const Edit& edit) const { return Encrypted(Edited(edit)); }

  // Encrypts with the key that the game reads with, so decryption succeeds and a refusal can only
  // come from the content.
  std::string Encrypted(const std::string& json) const {
    return platform::Encrypt(json, options.settings.save_key);
  }

  /// The game's record with `from` replaced by `to` in its text.
  static std::string Replaced(std::string_view from, std::string_view to) {
    // Replaces the first occurrence only. If the text is absent, the check reports it and the
    // record is returned unchanged, because replace at npos would throw and hide the cause.
    std::string json = SaveAdd();
    const std::size_t at = json.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? json : json.replace(at, from.size(), to);
  }

  // Ends at the start screen with nothing loaded, so a test can choose between LoadGame, NewGame
  // and LoadSaved. Restart, by contrast, ends in the saved game.
  void Relaunch() {
    Launch();
    LogIn();
  }
};

TEST_F(SaveTest, TheRecordHasItsKeysInOrder) {
  const engine::JsonDocument document(SaveAdd());
  // Ends the test on a wrong count, as the last lookup below needs member 78 to exist. The listed
  // numbers count from 1 and MemberName from 0, so QHStoneList, number 79, is asked for as 78.
  ASSERT_EQ(document.root().MemberCount(), 79U);
  const std::pair<int, const char*> keys[] = {{1, "RoleSaveList"},
                                              {23, "TapID"},
                                              {30, "NecEquipmentSaveList"},
                                              {56, "BanBen"},
                                              {79, "QHStoneList"}};
  for (const auto& [number, key] : keys) EXPECT_EQ(document.root().MemberName(number - 1), key);
}

TEST_F(SaveTest, AGameComesBackAsItWasSaved) {
  Play();
  core::GameHooks().Save();
  const std::string saved = SaveAdd();
  Frames();
  EXPECT_TRUE(Sees("保存成功"));

  Relaunch();
  ASSERT_TRUE(LoadSaved(files()).loaded);
  // Compared inside EXPECT_TRUE, so that a difference does not print two whole records.
  EXPECT_TRUE(SaveAdd() == saved);
  // Beyond the text, the links between objects must be restored. The dead list is compared by
  // pointer, so it has to hold the very role of the roster and not an equal copy.
  const model::ModelState& state = model::State();
  EXPECT_TRUE(state.SoloRoleList[0]->war);
  EXPECT_TRUE(state.SoloRoleList[1]->TanXian);
  EXPECT_THAT(state.DieRoleList, testing::ElementsAre(state.SoloRoleList[2]));

  Restart();
  EXPECT_EQ(core::Game().Glod, 1234);
  ASSERT_TRUE(Save(files()));
  // Saving over the save that was loaded replaces it. Only a new game's first save puts the
  // earlier file aside.
  EXPECT_FALSE(files().Exists("tester/file.old-1"));
}

TEST_F(SaveTest, OpensslReadsOurFileAndWeReadItsFile) {
  if (std::system("openssl version >/dev/null 2>&1") != 0) GTEST_SKIP() << "no openssl command";
  std::string key;
  // The -K option takes two hex digits for each byte, so a byte of 10 must become 0a and not a.
  // Reading the bytes as unsigned keeps values from 128 up from turning negative.
  for (const unsigned char byte : options.settings.save_key) key += fmt::format("{:02x}", byte);
  const auto openssl = [&](const char* direction, const char* in, const char* out) {
    // The command runs inside the save folder, so the relative names work for it too. With -a -A
    // the ciphertext is Base64 on a single line, which is the form the game writes and reads.
    return std::system(
        fmt::format("cd '{}' && openssl enc {} -aes-256-ecb -a -A -K {} -in {} -out {}",
                    files().root().string(), direction, key, in, out)
            .c_str());
  };
  ASSERT_TRUE(Save(files()));
  ASSERT_EQ(openssl("-d", kFile, "plain"), 0);
  EXPECT_TRUE(files().Read("plain") == SaveAdd());

  // A handwritten record with just the keys that every save needs, plus gold. The balance of 77
  // after the restart can come only from this text, which shows that the file made by openssl was
  // read.
  ASSERT_TRUE(files().Write("plain",
                            fmt::format(R"({{"TapID": "tester", "BanBen": {}, "RoleSaveList": [], )"
                                        R"("TaskSaveList": [], "Glod": 77}})",
                                        model::kSaveVersion)));
  ASSERT_EQ(openssl("-e", "plain", kFile), 0);
  Restart();
  EXPECT_EQ(core::Game().Glod, 77);
}

TEST_F(SaveTest, ARefusedSaveIsKeptAsideAndThePlayerIsTold) {
  // Set before the cases are built, so the records gathered for them carry 50 gold. The balance of
  // 0 checked after each attempt then proves that nothing of a refused record reached the game.
  core::Game().ChangeGlod(50);
  // Files kept aside stay there from case to case, and each reason has its own counter. A damaged
  // case added or moved in this table therefore shifts the numbers of the damaged ones after it.
  const std::tuple<std::string, const char*, const char*> cases[] = {
      {"not Base64", "file.damaged-1", "存档已损坏"},
      {Encrypted([](SaveLoad& s) {
         s.FightTeam = {{9}, {0}};
       }),
       "file.damaged-2", "存档已损坏"},
      // Every save has a version, a roster and quests; without them the record holds no game.
      {Encrypted("{}"), "file.damaged-3", "存档已损坏"},
      {Encrypted(R"({"a": 1})"), "file.damaged-4", "存档已损坏"},
      {Encrypted(
           fmt::format(R"({{"TapID": "tester", "BanBen": {}, "TaskSaveList": [], "Glod": 77}})",
                       model::kSaveVersion)),
       "file.damaged-5", "存档已损坏"},
      {Encrypted(Replaced(R"("TaskSaveList":)", R"("TaskSaveLisT":)")), "file.damaged-6",
       "存档已损坏"},
      {Encrypted(
           Replaced(fmt::format(R"("BanBen": {})", model::kSaveVersion), R"("BanBen": null)")),
       "file.damaged-7", "存档已损坏"},
      {Encrypted([](SaveLoad& s) { s.TapID = "other"; }), "file.foreign-1", "其他账号"},
      {Encrypted([](SaveLoad& s) { s.BanBen = model::kSaveVersion + 1; }), "file.newer-1",
       "更新的游戏版本"},
  };
  for (const auto& [content, kept, words] : cases) {
    SCOPED_TRACE(kept);
    ASSERT_TRUE(files().Write(kFile, content));
    Relaunch();
    Tap("StarPanle/LoadGame");
    EXPECT_TRUE(Sees(words)) << Screen();
    EXPECT_TRUE(core::Game().star);
    EXPECT_EQ(core::Game().Glod, 0);
    // The refused file is kept byte for byte, still encrypted, and not as a newly written record.
    EXPECT_TRUE(files().Read(std::string("tester/") + kept) == content);
  }
}

// An old record may hold little more than what every save has: the owner, the version, the roster
// and the quests. It loads, and the rest comes from a new game.
TEST_F(SaveTest, AnOldRecordOfLittleMoreThanTheKeysOfEverySaveLoads) {
  Play();
  const SaveLoad played = GatherSave();
  // Doubled braces are fmt's escape for single ones. The roster and quests are real lists from the
  // played game, so what is tried here is the absence of nearly everything else, under the older
  // version 18.
  const std::string record = fmt::format(
      R"({{"TapID": "tester", "RoleSaveList": {}, "TaskSaveList": {}, "BanBen": 18, "Glod": 77}})",
      engine::ToJson(played.RoleSaveList), engine::ToJson(played.TaskSaveList));
  ASSERT_TRUE(files().Write(kFile, Encrypted(record)));
  Relaunch();
  Tap("StarPanle/LoadGame");
  EXPECT_FALSE(Sees("存档已损坏")) << Screen();
  EXPECT_EQ(core::Game().Glod, 77);
  EXPECT_EQ(model::State().SoloRoleList.size(), played.RoleSaveList.size());
  EXPECT_EQ(core::MainStory().StageNumber, 5);
  EXPECT_FALSE(files().Exists("tester/file.damaged-1"));
}

TEST_F(SaveTest, ANewGameKeepsTheEarlierSaveAside) {
  core::Game().ChangeGlod(50);
  ASSERT_TRUE(Save(files()));
  const auto earlier = files().Read(kFile);
  Relaunch();
  Tap("StarPanle/NewGame");
  Tap("Define/Define");
  // The first save of the new game moves the earlier file to old-1. The second finds the new
  // game's own file and must not move that to old-2.
  ASSERT_TRUE(Save(files()) && Save(files()));
  EXPECT_TRUE(files().Read("tester/file.old-1") == earlier);
  EXPECT_FALSE(files().Exists("tester/file.old-2"));
  Restart();
  EXPECT_EQ(core::Game().Glod, 0);
}

TEST_F(SaveTest, AFailedWriteIsNotCalledASuccess) {
  // With a plain file in place of the player's folder, no path below it can be created, so the
  // write fails whatever rights the test runs with.
  std::filesystem::remove_all(files().root() / "tester");
  ASSERT_TRUE(files().Write("tester", "a file where the folder should be"));
  EXPECT_FALSE(Save(files()));
  Frames();
  EXPECT_TRUE(Sees("保存失败"));
  EXPECT_FALSE(Sees("保存成功"));
}

TEST_F(SaveTest, AfterAForcedLogoutTheSaveIsStillFound) {
  core::Game().ChangeGlod(50);
  // The account name vanishes while the game goes on. The save must still land where the next
  // login looks for it, and must not be refused there as another account's.
  core::Game().TapID.clear();
  ASSERT_TRUE(Save(files()));
  Restart();
  EXPECT_EQ(core::Game().Glod, 50);
}

TEST_F(SaveTest, ARecordThatNamesWhatDoesNotExistIsRefused) {
  // The edits index roles, teams and piece lists, which must have entries before they can be
  // spoilt.
  Play();
  // Every edit starts from a freshly gathered record and nothing is loaded, so the cases do not
  // affect one another. The second value is the part of the message that names the faulty place; a
  // shortened day list, for instance, is reported under CollectionYearList.
  const std::pair<Edit, const char*> cases[] = {
      {[](SaveLoad& s) { s.RoleSaveList[1].RoleId = 999; }, "RoleSaveList[1]: RoleId"},
      {[](SaveLoad& s) { s.NextRole.Professionid = 999; }, "NextRole: Professionid"},
      {[](SaveLoad& s) { s.PubRoleSaveList[0].Arms = {.ID = 999}; }, "slot 4: ID"},
      {[](SaveLoad& s) { s.NecEquipmentSaveList[0].PointList[0].PointId = 9999; }, "no affix 9999"},
      {[](SaveLoad& s) { s.HeadEquipmentSaveList[0] = {.SlotPointList = {99}, .ZhuBao = 3}; },
       "no rune"},
      {[](SaveLoad& s) { s.Exp = INT64_MAX; }, "Exp"},
      {[](SaveLoad& s) { s.FightTeam.TeamROlePos[0] = 6; }, "FightTeam: TeamROlePos"},
      {[](SaveLoad& s) { s.TeamList[0].TeamROlePos.clear(); }, "TeamList[0]"},
      {[](SaveLoad& s) {
         s.TanXianTeam = {3, 0};
       },
       "TanXianTeam: member"},
      {[](SaveLoad& s) { s.TaskSaveList[0].stageNumber = -1; }, "stageNumber"},
      {[](SaveLoad& s) { s.CollectionDayList.pop_back(); }, "CollectionYearList"},
      {[](SaveLoad& s) { s.MapWeatherList[0] = core::Weather{6}; }, "MapWeatherList"},
      {[](SaveLoad& s) {
         s.DailyTask = {{.DayTaskRewardList = {{2, 9999}}}};
       },
       "DailyTask[0]"},
  };
  for (const auto& [edit, problem] : cases) {
    const ParsedSave parsed = ParseSave(Edited(edit));
    EXPECT_FALSE(parsed.record) << problem;
    EXPECT_THAT(parsed.problem, HasSubstr(problem));
  }
  // A string where a number belongs cannot be written as an Edit, because the field is typed, so
  // this case is given as text.
  EXPECT_THAT(ParseSave(R"({"Glod": "much"})").problem, HasSubstr("Glod"));
}

TEST_F(SaveTest, APictureThatDoesNotExistGivesWayToTheTemplates) {
  const model::PiecePtr piece = model::MakePiece(1, 20, true, true, 0);
  Apply([&piece](SaveLoad& record) {
    record.HeadEquipmentSaveList = {piece->Save()};
    // Only the picture's number is spoilt. The ID still names the template, and the loaded piece
    // must show the same sprite as the untouched one.
    record.HeadEquipmentSaveList[0].EquipmentId = 30'000;
  });
  EXPECT_EQ(model::FindSEL(piece->Part).at(0)->Sprite(), piece->Sprite());
}

// As an affix above the top level: the load goes on, and the piece is worth nothing. Saves of
// version 20 and older could hold pieces above what play gives now; they are brought down to 37
// first, and are no sign of tampering.
TEST_F(SaveTest, APieceAboveTheHighestLevelIsTakenForTampering) {
  Play();
  // Puts the same piece on a role and into storage and returns both loaded levels, since worn and
  // stored pieces come from different places in the record.
  const auto load = [](int level, int version = model::kSaveVersion) {
    Apply([=](SaveLoad& s) {
      s.BanBen = version;
      s.RoleSaveList.at(0).Body.EquipmentLevel = static_cast<std::int16_t>(level);
      s.BodyEquipmentSaveList = {s.RoleSaveList[0].Body};
    });
    return std::pair<int, int>(model::FindSEL(model::PartKind::Body).at(0)->EquipmentLevel,
                               model::State().SoloRoleList.at(0)->BodyEquipment->EquipmentLevel);
  };
  EXPECT_EQ(load(model::kHighestPieceLevel),
            std::pair(model::kHighestPieceLevel, model::kHighestPieceLevel));
  EXPECT_FALSE(core::Game().zuobi);
  EXPECT_EQ(load(model::kHighestPieceLevel + 1, 20), std::pair(37, 37));
  EXPECT_FALSE(core::Game().zuobi);
  // The same level that version 20 was allowed to bring down to 37 is worth 0 under the current
  // version. This case comes last because the mark it sets would be gathered into any later
  // record.
  EXPECT_EQ(load(model::kHighestPieceLevel + 1), std::pair(0, 0));
  EXPECT_TRUE(core::Game().zuobi);
}

// Play gives a random affix a level from -5 to 5, and the forge gives base affixes levels down to
// -15: a random affix beyond its levels is tampered with, as one above the top is.
TEST_F(SaveTest, ARandomAffixBelowTheLowestLevelIsTakenForTampering) {
  struct Row {
    std::int8_t random, base;
    int loaded;  ///< The random affix's level.
    bool cheat;
    std::vector<std::int16_t> dust = {};  ///< Of enchant gear; none for a plain piece.
    int loaded_dust = 0;
  };
  // Over an open dust slot, the level is reset before the dust and it are brought into line.
  const Row rows[] = {{-123, 0, 0, true},
                      {6, 0, 0, true},
                      {-5, -15, -5, false},
                      {6, 0, 0, true, {9}, 310},
                      {-123, 0, 3, true, {5000}, 5000}};
  // In the fourth row, level 6 is reset to 0 and the dust of 9, too little for that level, is
  // raised to 310. In the fifth, level -123 is reset to 0 and the dust of 5000, which is kept,
  // then lifts the level to 3.
  for (const Row& row : rows) {
    SCOPED_TRACE(row.random);
    Apply([&row](SaveLoad& s) {
      // The gathered record carries the mark left by the row before, which would make every later
      // row look tampered with.
      s.zuobi = false;
      s.BodyEquipmentSaveList = {
          {.PointList = {model::MakeAffix(0, row.random)},
           .BasePointList = {model::MakeAffix(0, row.base)},
           .SlotPointList = row.dust,
           .ID = 1,
           .ZhuBao = static_cast<std::uint8_t>(row.dust.empty() ? model::SocketKind::None
                                                                : model::SocketKind::Enchant)}};
    });
    const model::SoloEquipment& piece = *model::FindSEL(model::PartKind::Body).at(0);
    EXPECT_EQ(piece.PointList[0].PointLevel, row.loaded);
    // Base affixes have their own lower bound: the -15 of the third row must survive next to a
    // random affix of -5.
    EXPECT_EQ(piece.BasePointList[0].PointLevel, row.base);
    EXPECT_EQ(core::Game().zuobi, row.cheat);
    if (!row.dust.empty()) {
      EXPECT_EQ(piece.SlotPointList.at(0), row.loaded_dust);
    }
  }
}

// Legendary pieces that the last release mailed hold an empty socket, -1, in each dust slot: they
// load with the slots closed and the affixes behind them as they were, and no sign of tampering.
TEST_F(SaveTest, AMailedLegendaryPieceLoadsWithItsDustSlotsClosed) {
  // Taken from the template's own list, so that the affix is one this piece may have and only its
  // slots are unusual.
  const int affix = core::Game().EquipmentList.at(kDragonFang).PointIdList.at(0);
  Apply([affix](SaveLoad& s) {
    s.zuobi = false;
    s.ArmsEquipmentSaveList = {{.PointList = {model::MakeAffix(affix, 0)},
                                .SlotPointList = {model::kEmptySocket, model::kEmptySocket},
                                .ID = kDragonFang}};
  });
  const model::SoloEquipment& fang = *model::FindSEL(model::PartKind::Arms).at(0);
  EXPECT_THAT(fang.SlotPointList, ElementsAre(0, 0));
  EXPECT_EQ(fang.PointList[0].PointId, affix);
  EXPECT_EQ(fang.PointList[0].PointLevel, 0);
  EXPECT_FALSE(storage::IsSlotOpen(fang, 0));
  EXPECT_FALSE(core::Game().zuobi);
}

TEST_F(SaveTest, TheMainStorySetsTheWorldLevelAndBoundsFame) {
  const auto load = [](std::int16_t stage, int fame) {
    Apply([=](SaveLoad& s) {
      s.TaskSaveList[0].stageNumber = stage;
      s.MingWang = fame;
    });
  };
  // The stages sit on the edges of the steps: 43 still gives 30 and 44 gives 35, while 49 still
  // gives 35 and 50 gives 40.
  const std::pair<std::int16_t, int> levels[] = {{43, 30}, {44, 35}, {49, 35}, {50, 40}, {53, 45}};
  for (const auto& [stage, level] : levels) {
    load(stage, 5000);
    EXPECT_EQ(core::Game().WordLevel, level) << stage;
  }
  EXPECT_TRUE(core::Game().CollectionList[2].Have);
  // At stage 26, fame of 1000 is the most that is accepted. One more sets the mark, and the fame
  // becomes -9999 instead of being cut to the limit.
  load(26, 1000);
  EXPECT_FALSE(core::Game().zuobi);
  load(26, 1001);
  EXPECT_TRUE(core::Game().zuobi);
  EXPECT_EQ(core::Game().MingWang, -9999);

  // These edits leave the mark alone, so the record still carries the one set just above. Loaded
  // as version 25 it stays; loaded as version 24 it is dropped.
  Apply([](SaveLoad& s) { s.BanBen = 25; });
  EXPECT_TRUE(core::Game().zuobi);
  Apply([](SaveLoad& s) { s.BanBen = 24; });
  EXPECT_FALSE(core::Game().zuobi);
}

TEST_F(SaveTest, AnAchievementEarnedBeforeTheDateIsKnownStaysUndatedUntilEarnedAgain) {
  using namespace std::chrono_literals;
  constexpr int kForgeMaster = 10;
  // Looks the entry up anew at each call, as every Restart loads the game again.
  const auto medal = [] { return core::Game().CollectionList.at(kForgeMaster); };
  ASSERT_TRUE(core::Game().NoTime);
  core::Game().CollectionList.at(kForgeMaster).SetHave();
  core::GameHooks().Save();

  options.date = 2027y / 3 / 9;
  // The first pass loads a record written while the date was unknown, the second one written when
  // it was known. Neither loading nor saving may fill in the day, so the year stays 0 in both.
  for (int load = 0; load < 2; ++load) {
    Restart();
    ASSERT_FALSE(core::Game().NoTime);
    EXPECT_TRUE(medal().Have);
    EXPECT_EQ(medal().Year, 0) << "after load " << load;
    // Saved again with the date known.
    core::GameHooks().Save();
  }
  core::Game().CollectionList.at(kForgeMaster).SetHave();
  // Moon counts months from 0, so 9 March 2027 is stored as 2027, 2, 9.
  EXPECT_EQ(std::tuple(medal().Year, medal().Moon, medal().Day), std::tuple(2027, 2, 9));
}

TEST_F(SaveTest, AnOlderRecordIsCompletedFromTheTables) {
  std::vector<core::DayDrop>& drops = core::Game().DayDropList;
  // The table offers piece 5 while the record below names piece 6. After loading, the drop is
  // piece 5 and still marked as had: the piece comes from the table and the mark from the record.
  drops.at(0).MoreDropList = {core::DropKind::Piece, 5, 100};
  core::Game().PlayerID = 12;
  Apply([](SaveLoad& s) {
    s.PlayerID = 99;
    // The lists in this record are shorter than their tables. The entries present are kept, such
    // as Snow for the first map, and the weather list is filled up to one entry per map.
    s.MapWeatherList = {core::Weather::Snow};
    s.DayDoprEquipList[0] = {.ID = 6};
    s.DayDoprList = {true};
    s.TaskSaveList[4].stageNumber = 4;
    // Template 18 belongs to the Hand part, so the piece must be filed by its template and not by
    // the list it was saved in.
    s.RingEquipmentSaveList = {{.ID = 18}};
    s.BossItemValueList = {1};
  });
  // The number the game already has wins over the 99 in the record.
  EXPECT_EQ(core::Game().PlayerID, 12);
  EXPECT_EQ(core::Game().MapWeatherList.size(), core::Game().MapList.size());
  EXPECT_EQ(core::Game().MapWeatherList[0], core::Weather::Snow);
  EXPECT_EQ(std::pair(drops[0].Have, int{drops[0].SE.ID}), std::pair(true, 5));
  EXPECT_EQ(std::ranges::count(core::Game().InscriptionHaveList, true), 19);
  EXPECT_EQ(model::FindSEL(model::PartKind::Hand).size(), 1U) << "whichever list it was saved in";
  EXPECT_EQ(core::Game().BossItemList[0].GetValue(), 1);
}

TEST_F(SaveTest, ThreeDailyTasksGainTheTwoOfTheSecondTier) {
  // The smallest second tier that can be told apart: an ordinary task without conditions and a
  // boss task with two. The boss task is added last, at index 4, with one progress value of 0 for
  // each of its conditions.
  machine().texts["DayTasksTwo"] = R"({"allDayTasksNomal": [{}],
      "allDayTasksBoss": [{"DayTaskConditionList": [{}, {}]}]})";
  Apply([](SaveLoad& s) { s.DailyTask.assign(3, {}); });
  ASSERT_EQ(core::Game().DailyTask.size(), 5U);
  EXPECT_THAT(core::Game().DailyTask[4].DayTaskConditionValueList, testing::ElementsAre(0, 0));
}

}  // namespace
}  // namespace online
