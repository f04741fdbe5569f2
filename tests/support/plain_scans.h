// Plain walks of the basic scans, cell by cell in the documented order, with
// no tables, no counts kept between cells and no shortcuts. The engine's own
// routines are checked against these on random boards: the same cell words,
// the same texts and the same first find.
#pragma once

#include <cstdint>

namespace quill::testing::plain {

void EliminateSingles(std::int32_t& changed);
void FindHiddenSingles(int mode, std::int32_t& changed);
void FindHiddenSinglesInMarks(std::int32_t& changed);
void FindIntersections(int mode, std::int32_t& changed);
void FindUnplacedNakedSingle(int mode, std::int32_t& changed);
void FindHiddenSubsets(int mode, std::int32_t& changed, int size);
void FindNakedSubsets(int mode, std::int32_t& changed, int size);

}  // namespace quill::testing::plain
