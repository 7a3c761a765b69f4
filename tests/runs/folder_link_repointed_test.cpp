// The data file opened through the user's own folder link (`via -> May`);
// while a Bootstrap runs, the link is re-pointed to another folder. The run
// is refused, nothing is written in either folder, and the message says
// that the folder's path now leads to another folder: neither folder moved.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "runs/program_in_folder.h"

namespace vorelan {
namespace {

namespace fs = std::filesystem;
using testing::Program;
using testing::readFile;
using testing::WorkWithSomethingMeanwhile;

TEST(FolderLinkRepointedWhileABootstrapRuns, WritesNothingAndSaysThePathLeadsElsewhere) {
  const testing::TempDir parent;
  const fs::path may = parent.path() / "May";
  const fs::path june = parent.path() / "June";
  fs::create_directory(may);
  fs::create_directory(june);
  const std::string cohort = readFile(testing::fixturePath("three_individuals.txt"));
  parent.write("May/cohort.txt", cohort);
  const fs::path via = parent.path() / "via";
  fs::create_directory_symlink("May", via);
  Program program;
  program.openAndRun((via / "cohort.txt").string());
  const auto filesOfMay = [&] {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(may)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  };
  const std::vector<std::string> afterTheBasicRun = filesOfMay();
  program.script.boxes.clear();

  WorkWithSomethingMeanwhile replicates([&] {
    fs::remove(via);
    fs::create_directory_symlink("June", via);
  });
  program.script.inputAnswers = {"2", "20", "3"};
  program.script.messageAnswers = {MessageAnswer::No};
  EXPECT_NE(cmdBootstrap_Click(program.state, program.platform, replicates), BootstrapOutcome::Done);

  EXPECT_EQ(filesOfMay(), afterTheBasicRun);
  EXPECT_TRUE(fs::is_empty(june));
  const auto boxes = program.script.messages();
  ASSERT_EQ(boxes.size(), 1u);
  const std::string& text = boxes[0].text;
  EXPECT_EQ(text.rfind("The results of the Bootstrap were not written", 0), 0u) << text;
  EXPECT_NE(text.find("(the folder's path now leads to another folder):\ncohort_0_Bootstrap_Output.txt\n"),
            std::string::npos)
      << text;
  EXPECT_EQ(text.find("moved"), std::string::npos) << text;
}

}  // namespace
}  // namespace vorelan
