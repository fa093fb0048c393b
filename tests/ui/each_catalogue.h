#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <vector>

namespace morvo::test {

// A test run once in each language of the build's catalogues, the one named
// by its parameter installed (as LANGUAGE chooses it); the one the
// environment asks for is installed again after the test.
class EachCatalogue : public testing::TestWithParam<QString> {
 protected:
  void SetUp() override;
  void TearDown() override;
};

// The languages of the build's catalogues, and each as a test's name.
std::vector<QString> catalogueNames();
std::string catalogueTestName(const testing::TestParamInfo<QString>& language);

}  // namespace morvo::test
