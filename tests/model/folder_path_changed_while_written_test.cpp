// A result begun in a folder reached through the user's own folder link
// (`via -> May`), or through the user's own link at its name
// (`data/out.txt -> ../May/out.txt`): while the file is written, the link is
// re-pointed or removed, or the folder itself moved. The file never takes a
// place, and the refusal tells apart a folder that moved from a path that
// now leads elsewhere.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "model/folder_contents.h"
#include "model/replaced_file.h"
#include "report/file_failure.h"
#include "support/temp_dir.h"

namespace vorelan {
namespace {

namespace fs = std::filesystem;
using testing::readFile;
using testing::temporaryFilesIn;
using testing::TempDir;

struct Folders {
  TempDir parent;
  fs::path may = parent.path() / "May";
  fs::path june = parent.path() / "June";
  fs::path via = parent.path() / "via";
  fs::path data = parent.path() / "data";

  Folders() {
    fs::create_directory(may);
    fs::create_directory(june);
    fs::create_directory(data);
    fs::create_symlink("../May/out.txt", data / "out.txt");
    parent.write("May/out.txt", "May's");
    parent.write("June/out.txt", "June's");
    fs::create_directory_symlink("May", via);
  }
  void repointVia(const fs::path& to) const {
    fs::remove(via);
    fs::create_directory_symlink(to, via);
  }
};

struct FolderChange {
  const char* label;
  void (*change)(const Folders&);
  int error;
  const char* begunAt = "via/out.txt";
};

void PrintTo(const FolderChange& c, std::ostream* out) { *out << c.label; }

const FolderChange FolderChanges[] = {
    {"LinkRepointedToAnotherFolder", [](const Folders& f) { f.repointVia("June"); }, FolderPathLeadsElsewhere},
    {"LinkRemoved", [](const Folders& f) { fs::remove(f.via); }, FolderPathLeadsNowhere},
    {"LinkRepointedToNoFolder", [](const Folders& f) { f.repointVia("gone"); }, FolderPathLeadsNowhere},
    {"FolderMovedAway", [](const Folders& f) { fs::rename(f.may, f.parent.path() / "May (old)"); }, FolderGone},
    {"FolderMovedAwayAndANewOneMadeUnderItsName",
     [](const Folders& f) {
       fs::rename(f.may, f.parent.path() / "May (old)");
       fs::create_directory(f.may);
     },
     FolderGone},
    // The name's own folder is where it was, yet the moved folder is the
    // reason, not the link that now leads to no file.
    {"FolderOfTheNamesLinkMovedAway", [](const Folders& f) { fs::rename(f.may, f.parent.path() / "May (old)"); },
     FolderGone, "data/out.txt"},
};

class FolderPathChangedWhileWritten : public ::testing::TestWithParam<FolderChange> {};

TEST_P(FolderPathChangedWhileWritten, PlacesNothingAndSaysWhatChanged) {
  const FolderChange& c = GetParam();
  const Folders f;
  ReplacedFile file;
  ASSERT_TRUE(file.open((f.parent.path() / c.begunAt).string()));
  file.write("new", 3);
  c.change(f);

  EXPECT_FALSE(file.commit());
  EXPECT_EQ(file.error(), c.error) << unwrittenReason(file.error());
  const fs::path mayNow = fs::exists(f.parent.path() / "May (old)") ? f.parent.path() / "May (old)" : f.may;
  EXPECT_EQ(readFile((mayNow / "out.txt").string()), "May's");
  EXPECT_EQ(readFile((f.june / "out.txt").string()), "June's");
  for (const fs::path& folder : {mayNow, f.june, f.data}) EXPECT_TRUE(temporaryFilesIn(folder).empty()) << folder;
  // A new folder under the moved one's name takes nothing either.
  if (fs::exists(f.may) && mayNow != f.may) {
    EXPECT_TRUE(fs::is_empty(f.may));
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, FolderPathChangedWhileWritten, ::testing::ValuesIn(FolderChanges),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(FolderPathChangedWhileWritten, IsToldInPlainWords) {
  EXPECT_EQ(unwrittenReason(FolderPathLeadsElsewhere), "the folder's path now leads to another folder");
  EXPECT_EQ(unwrittenReason(FolderPathLeadsNowhere), "the folder's path now leads to no folder");
}

}  // namespace
}  // namespace vorelan
