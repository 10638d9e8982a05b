// The cohort debug menu without a publisher backend: an empty panel that is open or closed.
#pragma once

#include "engine/services/CohortMenuService.h"

namespace engine {

class LocalCohortMenu : public CohortMenuService {
public:
    void Show() override { shown_ = true; }
    void Close() override { shown_ = false; }
    bool IsShown() const override { return shown_; }

private:
    bool shown_ = false;
};

}  // namespace engine
