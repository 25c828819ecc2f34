#pragma once

#include <vector>

namespace EVT {
class I_Event;
}

namespace Game {

class I_View;

// The active views in drawing order. Views may be added and removed at any time, also from
// inside their own calls: changes wait for the start of the next manager call. Views are not
// owned.
class ViewManager {
public:
    ViewManager();
    ViewManager(const ViewManager&) = delete;
    ViewManager& operator=(const ViewManager&) = delete;
    virtual ~ViewManager();

    // The view gets the current screen size at once and its first call at the next pass.
    virtual void add(I_View* view);
    virtual void remove(I_View* view);
    virtual void setPause(bool paused);
    virtual void setScreenSize(int width, int height);
    virtual void onUpdate(long elapsed);
    // Later views are drawn over earlier ones.
    virtual void onRender();
    // From the top view down, until a view consumes the event.
    virtual void onInput(EVT::I_Event* event);
    virtual void getScreenSize(int& width, int& height) const;
    // False once the view's removal is pending.
    virtual bool viewStillValid(const I_View* view) const;
    virtual void doPendingUpdates();

private:
    int m_width = 0;
    int m_height = 0;
    std::vector<I_View*> m_views;
    std::vector<I_View*> m_pendingAdditions;
    std::vector<I_View*> m_pendingRemovals;
};

} // namespace Game
