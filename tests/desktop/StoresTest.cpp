#include <gmock/gmock.h>

#include <filesystem>

#include "desktop/Installation.h"
#include "desktop/storage/Disk.h"
#include "desktop/storage/FilePreferences.h"
#include "desktop/storage/FileProtectedStorage.h"
#include "desktop/storage/FileSaveStore.h"
#include "support/DiskFaults.h"
#include "support/TempFolder.h"

namespace tovalin {
namespace {

using testing::AnyOf;
using testing::HasSubstr;
using testing::Not;

const FileSettings kFamily{"password"};

class StoresTest : public testing::Test {
 protected:
  FileSaveStore Saves(Disk& on) { return {on, folder.path(), installation}; }
  FilePreferences Prefs(Disk& on) { return {on, folder.File("prefs")}; }
  FileProtectedStorage Secrets(Disk& on) { return {on, folder.File("secrets")}; }

  // Writes "old" soundly and then "new" on a disk that fails, at each of its calls in turn.
  void FailEachCall(const std::function<bool(const std::string&)>& write,
                    const std::function<std::optional<std::string>()>& read) {
    tovalin::FailEachCall(
        disk, [&] { ASSERT_TRUE(write("old")); }, [&] { return write("new"); },
        [&](bool stored) { EXPECT_EQ(read(), stored ? "new" : "old"); });
  }

  TempFolder folder;
  Installation installation;
  Disk disk;
};

TEST_F(StoresTest, ASaveThatFailsAnywhereLeavesEveryCopyWhole) {
  FailEachCall(
      [this](const std::string& value) {
        const bool saved = Saves(disk).Save("a", value, "/jc/file", kFamily);
        Saves(disk).CreateBackup("a", "/jc/file", kFamily);
        return saved;
      },
      [this] {
        std::optional<std::string> file = Saves(disk).Load("a", "/jc/file", kFamily);
        EXPECT_THAT(Saves(disk).RestoreBackup("a", "/jc/file", kFamily), AnyOf("old", "new"));
        return file;
      });
}

TEST_F(StoresTest, AFlushThatFailsAnywhereLeavesThePreferencesWhole) {
  FailEachCall(
      [this](const std::string& value) {
        FilePreferences preferences = Prefs(disk);
        preferences.SetText("key", value);
        return preferences.Flush();
      },
      [this] { return Prefs(disk).GetText("key"); });
}

TEST_F(StoresTest, AWriteThatFailsAnywhereLeavesTheCredentialsWhole) {
  FailEachCall([this](const std::string& value) { return Secrets(disk).Set("key", value); },
               [this] { return Secrets(disk).Get("key"); });
}

TEST_F(StoresTest, AFileThatIsChangedCutOrForeignCountsAsMissing) {
  FileSaveStore saves = Saves(disk);
  saves.Save("a", "[150,35]", "/file", kFamily);
  EXPECT_EQ(saves.Load("b", "/file", kFamily), std::nullopt);
  EXPECT_EQ(saves.Load("a", "/file", {"another password"}), std::nullopt);
  saves.Save("a", "[150,35]", "/other", kFamily);
  folder.Write("same", folder.Read("other"));
  EXPECT_EQ(saves.Load("a", "/same", kFamily), std::nullopt);

  const std::string sound = folder.Read("file");
  EXPECT_THAT(sound, Not(HasSubstr("150,35")));
  for (std::size_t at = 0; at < sound.size(); ++at) {
    std::string flipped = sound;
    flipped[at] ^= 1;
    for (const std::string& damaged : {flipped, sound.substr(0, at)}) {
      folder.Write("file", damaged);
      EXPECT_EQ(saves.Load("a", "/file", kFamily), std::nullopt) << at;
    }
  }
}

TEST_F(StoresTest, ADamagedCopyNeverReplacesASoundOne) {
  FileSaveStore saves = Saves(disk);
  saves.Save("a", "value", "/file", kFamily);
  saves.CreateBackup("a", "/file", kFamily);
  folder.Write("file", "rubbish");
  EXPECT_FALSE(saves.CreateBackup("a", "/file", kFamily));
  EXPECT_EQ(saves.RestoreBackup("a", "/file", kFamily), "value");
  EXPECT_EQ(folder.Read("file.bak"), "");

  folder.Write("file.bak", "rubbish");
  EXPECT_EQ(saves.RestoreBackup("a", "/file", kFamily), std::nullopt);
  EXPECT_EQ(saves.Load("a", "/file", kFamily), "value");
}

TEST_F(StoresTest, DamagedPreferencesComeBackFromTheirBackup) {
  FilePreferences written = Prefs(disk);
  written.SetInt("cats", 48);
  written.SetBool("music", false);
  written.SetText("name", "고양이\n");
  written.SetText("gone", "soon");
  written.Delete("gone");
  written.Flush();
  written.SetInt("cats", 0);

  const std::string sound = folder.Read("prefs");
  std::string altered = sound;
  altered.replace(altered.find(": 48"), 4, ": 49");
  for (const std::string& text : {sound, altered, sound.substr(0, sound.size() / 2), {}, {"[]"}}) {
    folder.Write("prefs", text);
    const FilePreferences read = Prefs(disk);
    EXPECT_EQ(read.GetInt("cats"), 48) << text;
    EXPECT_EQ(read.GetBool("music"), false);
    EXPECT_EQ(read.GetText("name"), "고양이\n");
    EXPECT_EQ(read.GetInt("name"), std::nullopt);
    EXPECT_FALSE(read.Has("gone"));
  }
}

TEST_F(StoresTest, CredentialsAreEncryptedAndOnlyTheirOwnerCanReadThem) {
  using std::filesystem::perms;
  Secrets(disk).Set("password", "whiskers");
  for (const auto& file : std::filesystem::directory_iterator(folder.path())) {
    EXPECT_THAT(Disk::Read(file.path()).value(), Not(HasSubstr("whiskers")));
    EXPECT_EQ(file.status().permissions(), perms::owner_read | perms::owner_write);
  }
  Secrets(disk).Delete("password");
  EXPECT_EQ(Secrets(disk).Get("password"), std::nullopt);
}

}  // namespace

}  // namespace tovalin
