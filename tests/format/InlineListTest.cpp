/*
 * Exercises a list with a fixed capacity of four: insertion at different places, refusal when
 * full, and copying. Contents are compared through a vector made from the list's iterators, so
 * order and length are checked together.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "runtime/format/InlineList.h"

namespace {

using List = rt::format::InlineList<int, 4>;

std::vector<int> valuesOf(const List& list) { return {list.begin(), list.end()}; }

struct Insertion {
    std::size_t at;
    std::vector<int> expected;
};

class InlineListInsert : public testing::TestWithParam<Insertion> {};

TEST_P(InlineListInsert, PutsTheValueAtItsPlaceAndShiftsTheRest) {
    List list{1, 2, 3};
    const auto placed = list.insert(list.begin() + GetParam().at, 9);
    EXPECT_EQ(placed, list.begin() + GetParam().at);
    EXPECT_EQ(valuesOf(list), GetParam().expected);
}

// With three values held, place 3 is end(), where nothing has to shift.
INSTANTIATE_TEST_SUITE_P(EachPlace, InlineListInsert,
                         testing::Values(Insertion{0, {9, 1, 2, 3}}, Insertion{1, {1, 9, 2, 3}},
                                         Insertion{3, {1, 2, 3, 9}}));

TEST(InlineList, InsertsOneOfItsOwnValues) {
    List list{1, 2, 3};
    list.insert(list.begin(), list.back());  // the value moves during the shift
    EXPECT_EQ(valuesOf(list), (std::vector<int>{3, 1, 2, 3}));
}

TEST(InlineList, RefusesAValuePastItsCapacityAndKeepsWhatItHolds) {
    List list{1, 2, 3, 4};
    EXPECT_THROW(list.push_back(5), std::length_error);
    // The list must be found full before anything shifts, since the next line expects all four
    // values in their old places.
    EXPECT_THROW(list.insert(list.begin(), 5), std::length_error);
    EXPECT_EQ(valuesOf(list), (std::vector<int>{1, 2, 3, 4}));
    // The outer parentheses keep the macro from splitting the braced list at its commas.
    EXPECT_THROW((List{1, 2, 3, 4, 5}), std::length_error);
}

TEST(InlineList, ACopyHoldsTheSameValuesApart) {
    List list{1, 2};
    const List copy = list;
    list.emplace_back(3);
    list[0] = 7;
    EXPECT_EQ(valuesOf(copy), (std::vector<int>{1, 2}));
    EXPECT_EQ(valuesOf(list), (std::vector<int>{7, 2, 3}));
}

}  // namespace
