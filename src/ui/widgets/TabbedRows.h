#pragma once

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/gui/UiText.h"

// Shows a text of tab-separated rows ("Bullets Used\t\t:\t207") as two aligned columns: each
// row's first field in `labels`, its last in `values`. The rows' tabs were counted for some
// other font, so drawn as they are their figures would land at ragged places; `source` keeps
// the text and is not drawn itself.
class TabbedRows : public lf::Behaviour {
public:
    lf::Ref<lf::UiText> source;
    lf::Ref<lf::UiText> labels;
    lf::Ref<lf::UiText> values;

protected:
    void LateFrameStep() override;

private:
    std::string shown_;
};
