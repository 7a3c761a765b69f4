// A data file in a folder whose path has 4,070 characters, as the system
// allows: the results' whole paths pass what the system takes at once, yet
// every file is written in its place, and Output files lists each one.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "report/figure_data_files.h"
#include "results/output_file_list.h"
#include "runs/jackknife_run.h"
#include "runs/program_in_folder.h"

namespace vorelan {
namespace {

namespace fs = std::filesystem;
using testing::listedNames;
using testing::Program;
using testing::readFile;

constexpr std::size_t FolderPathLength = 4070;
constexpr std::size_t LongestPathTakenWhole = 4095;

// A chain of folders of long names under a folder of the test's own, the
// data file at its bottom.
class DeepFolder {
 public:
  DeepFolder() {
    fs::path at = top_.path();
    while (at.string().size() < FolderPathLength) {
      const std::size_t room = FolderPathLength - at.string().size() - 1;
      names_.push_back(std::string(std::min<std::size_t>(200, room), 'f'));
      at /= names_.back();
      fs::create_directory(at);
    }
    folder_ = at;
    data_ = (at / "cohort.txt").string();
    fs::copy_file(testing::fixturePath("three_individuals.txt"), data_);
  }
  // Each folder of the chain renamed short, from the top, so that the
  // folder of the test's own can be removed with paths the system takes.
  ~DeepFolder() {
    fs::path at = top_.path();
    std::error_code ignored;
    for (const std::string& name : names_) {
      fs::rename(at / name, at / "d", ignored);
      at /= "d";
    }
  }

  const fs::path& folder() const { return folder_; }
  const std::string& data() const { return data_; }

 private:
  testing::TempDir top_;
  std::vector<std::string> names_;
  fs::path folder_;
  std::string data_;
};

std::vector<std::string> withBase(const std::string& base, const std::vector<std::string>& suffixes) {
  std::vector<std::string> names;
  for (const std::string& suffix : suffixes) names.push_back(base + suffix);
  return names;
}

const std::vector<std::string> FigureDataSuffixes = {
    AgeStageConsumptionRateSuffix, AgeSurvivalConsumptionSuffix, AgeStageTotalConsumptionSuffix,
    CxjForPredationSuffix, AgeTotalConsumptionSuffix,
};

TEST(OutputFilesInADeepFolder, ListsEveryFileOfTheBasicRunAndTheJackknife) {
  const DeepFolder deep;
  ASSERT_EQ(deep.folder().string().size(), FolderPathLength);
  Program program;
  program.openAndRun(deep.data());
  const std::string base = program.state.report.BaseFileName;
  const std::vector<std::string> figureFiles = withBase(base, FigureDataSuffixes);
  // The point of the case: some whole paths are longer than the system takes.
  ASSERT_GT((base + AgeStageTotalConsumptionSuffix).size(), LongestPathTakenWhole);
  ASSERT_LT((base + AgeStageConsumptionRateSuffix).size(), LongestPathTakenWhole);

  EXPECT_EQ(listedNames(program.state), figureFiles);
  EXPECT_EQ(doneformFiles(program.state).reportBoxText(), base + "_0_Basic_Output.txt");

  ASSERT_TRUE(cmdJackknife_Click(program.state, program.platform, program.background));
  std::vector<std::string> expected = {base + "_0_Basic_Output.txt"};
  expected.insert(expected.end(), figureFiles.begin(), figureFiles.end());
  for (const std::string& name :
       withBase(base, {"_5_Pseudo_Consumption_Rate_For_t-test.txt", "_9_Fig_Jackknife-Co frequency.txt"})) {
    expected.push_back(name);
  }
  EXPECT_EQ(listedNames(program.state), expected);
  EXPECT_EQ(doneformFiles(program.state).reportBoxText(), base + "_0_Jackknife_Output.txt");
  for (const auto& box : program.script.messages()) ADD_FAILURE() << box.title << ": " << box.text;
}

}  // namespace
}  // namespace vorelan
