/*
 * Splits the source text into two strings with the same number of lines, one per column, and
 * rebuilds them only when the text changes.
 */
#include "ui/widgets/TabbedRows.h"

#include <sstream>
#include <vector>

void TabbedRows::LateFrameStep() {
    lf::UiText* from = source.Get();
    if (!from) return;
    if (from->enabled()) from->SetEnabled(false);
    if (from->text == shown_) return;
    shown_ = from->text;
    std::string left, right;
    std::istringstream rows(shown_);
    std::string row;
    bool first = true;
    while (std::getline(rows, row)) {
        std::vector<std::string> fields;
        std::istringstream cells(row);
        // Empty cells come from runs of tabs and are dropped: "Bullets Used\t\t:\t207" gives
        // "Bullets Used", ":" and "207", and the middle one is not shown.
        for (std::string cell; std::getline(cells, cell, '\t');)
            if (!cell.empty()) fields.push_back(cell);
        // Both columns get the break, even for an empty or one-field row, or later figures would
        // slip out of line with their labels.
        if (!first) {
            left += '\n';
            right += '\n';
        }
        first = false;
        if (fields.empty()) continue;
        left += fields.front();
        if (fields.size() > 1) right += fields.back();
    }
    if (lf::UiText* l = labels.Get()) l->text = left;
    if (lf::UiText* v = values.Get()) v->text = right;
}
