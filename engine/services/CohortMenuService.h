// The publisher's cohort debug menu, where testers put the device into an experiment cohort.
#pragma once

namespace engine {

class CohortMenuService {
public:
    virtual ~CohortMenuService() = default;

    virtual void Show() = 0;
    virtual void Close() = 0;
    virtual bool IsShown() const = 0;
};

}  // namespace engine
