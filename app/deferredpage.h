// A page of the main window that is built when it is first shown. The creation steps that reach it before
// then are kept and run on it in their order as it is built, so that it is as if it had been there from
// the start: the user cannot see a page before it is shown.
#pragma once

#include <functional>
#include <utility>
#include <vector>

template<typename Page> class TDeferredPage
{
public:
    using Step = void (Page::*)();

    // build makes the page and puts it in its place; slot is the window's pointer to it, null until then.
    TDeferredPage(Page *&slot, std::function<Page *()> build) : m_slot(slot), m_build(std::move(build)) {}

    // The page, built now if it is not there yet.
    Page *get()
    {
        if (!m_slot) {
            m_slot = m_build();
            for (const Step step : std::exchange(m_steps, {}))
                (m_slot->*step)();
        }
        return m_slot;
    }

    // A creation step: run at once on a page that is there, kept for one that is not.
    void run(Step step)
    {
        if (m_slot)
            (m_slot->*step)();
        else
            m_steps.push_back(step);
    }

private:
    Page *&m_slot;
    std::function<Page *()> m_build;
    std::vector<Step> m_steps;
};
