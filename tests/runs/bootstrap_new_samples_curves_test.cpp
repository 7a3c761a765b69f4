// The density curves asked for after a bootstrap of new samples: every stage
// eaten in gets its curve, as after a bootstrap of the sibling's samples,
// each centred on the whole cohort's stage mean, its S.E. the S.D. of the
// replicates' stage means as the run wrote them.
//
// The three-individual cohort eats as larva (the male 2 + 5 + 5 = 12, the
// female 1 + 4 + 6 = 11, the one that died as a pupa 3 + 5 = 8: mean 31 / 3)
// and as adult (the male 4 + 3 = 7, the female 5 + 5 + 4 = 14: mean 21 / 2);
// nobody eats as egg or pupa.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "bootstrap_run_fixture.h"
#include "support/written_text.h"

namespace vorelan {
namespace {

constexpr int Replicates = 40;

// The S.D. of the values, by their distances from their mean: another way
// than the summary's sums of squares.
double standardDeviation(const std::vector<double>& values) {
  double mean = 0;
  for (double v : values) mean += v;
  mean /= static_cast<double>(values.size());
  double squares = 0;
  for (double v : values) squares += (v - mean) * (v - mean);
  return std::sqrt(squares / static_cast<double>(values.size() - 1));
}

class BootstrapNewSamplesCurvesTest : public testing::BootstrapRunFixture {
 protected:
  void SetUp() override {
    BootstrapRunFixture::SetUp();
    script.inputAnswers = {"2", std::to_string(Replicates), "3"};
    script.messageAnswers = {MessageAnswer::Yes};
    ASSERT_EQ(run(), BootstrapOutcome::Done);
  }

  // The replicate values of a stage-mean file in column layout: the lines
  // after its six head lines.
  std::vector<double> replicateMeans(const std::string& suffix) const {
    const std::vector<std::string> lines = testing::crlfLinesOf(file(suffix));
    std::vector<double> values;
    for (std::size_t i = 6; i < lines.size(); ++i) values.push_back(std::stod(lines[i]));
    return values;
  }

  // Mean and S.E. of a curve, from its fifth line: "Mean of <label>:",m,"SE:",s.
  std::pair<double, double> meanAndSE(const std::string& label) const {
    const std::vector<std::string> lines =
        testing::crlfLinesOf(file("_22_Bootstrap-" + label + "-Normal density.txt"));
    if (lines.size() < 5) return {NAN, NAN};
    const std::string head = "\"Mean of " + label + ":\",";
    const std::string seText = ",\"SE:\",";
    if (lines[4].rfind(head, 0) != 0) return {NAN, NAN};
    const std::string rest = lines[4].substr(head.size());
    const std::size_t se = rest.find(seText);
    if (se == std::string::npos) return {NAN, NAN};
    return {std::stod(rest.substr(0, se)), std::stod(rest.substr(se + seText.size()))};
  }
};

TEST_F(BootstrapNewSamplesCurvesTest, EveryStageEatenInGetsItsCurveAndNoOtherStageDoes) {
  std::set<std::string> curves;
  for (const std::string& name : newFiles()) {
    if (name.find("Normal density") != std::string::npos) curves.insert(name);
  }
  // No Qp and no predation rates: they have no replicate values here.
  EXPECT_EQ(curves, (std::set<std::string>{
                        "_22_Bootstrap- 2-Larva-Normal density.txt",
                        "_22_Bootstrap- 4-Adult-Normal density.txt",
                        "_22_Bootstrap- 4-Female Adult-Normal density.txt",
                        "_22_Bootstrap- 4-Male Adult-Normal density.txt",
                        "_22_Bootstrap-C0-Normal density.txt",
                    }));
  const auto boxes = script.messages();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[1].text, "Congratulation!");
}

// Each curve against the replicate means its stage's file holds.
TEST_F(BootstrapNewSamplesCurvesTest, EachCurveIsTheWholeCohortsMeanWithTheSpreadOfTheReplicates) {
  struct Case {
    std::string label;       // of the curve
    std::string replicates;  // the file of its replicate means
    double wholeCohortMean;
  };
  const Case cases[] = {
      {" 2-Larva", "_Effective Boots-Y_Mean consumption_2_Larva_in column.txt", 31.0 / 3},
      {" 4-Adult", "_Effective Boots-Y_Mean consumption_4_Adult_in column.txt", 21.0 / 2},
      {" 4-Female Adult", "_Effective Boots-Y_Mean consumption_F_4_Adult_in column.txt", 14},
      {" 4-Male Adult", "_Effective Boots-Y_Mean consumption_M_4_Adult_in column.txt", 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const std::vector<double> means = replicateMeans(c.replicates);
    ASSERT_EQ(means.size(), static_cast<std::size_t>(Replicates));
    const double spread = standardDeviation(means);
    ASSERT_GT(spread, 0);  // the samples differ in this stage
    const auto [mean, se] = meanAndSE(c.label);
    EXPECT_NEAR(mean, c.wholeCohortMean, 1e-12 * c.wholeCohortMean);
    EXPECT_NEAR(se, spread, 1e-9 * spread);
  }
}

}  // namespace
}  // namespace vorelan
