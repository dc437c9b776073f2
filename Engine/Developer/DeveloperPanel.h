#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Async/Task.h"
#include "Engine/Developer/Property.h"

namespace Engine {

class PanelSurface;

/// A window over the running game that shows the scene's tree and every behaviour's fields, and whatever pages the
/// game adds. It lives outside the scene, so it survives a reload. F1 hides and shows it.
class DeveloperPanel final : public Owner {
public:
    DeveloperPanel();
    ~DeveloperPanel() override;

    /// The rows are asked for anew in every frame in which the page is open.
    void AddPage(std::string title, Callback<std::vector<Property>()> rows);

private:
    struct Page {
        std::string Title;
        Callback<std::vector<Property>()> Rows;
    };

    Task<> Run();
    void ShowWindow();
    void ShowScene();
    void ShowBranch(Object& object);
    void ShowSelected(Object& object);
    void ShowRows(const std::function<std::vector<Property>()>& rows);
    void ShowRow(const Property& row);

    std::unique_ptr<PanelSurface> m_surface;
    std::vector<Page> m_pages;
    Ref<Object> m_selected;
    /// Made once the window is complete, since an edit may change what the window is walking.
    std::vector<std::function<void()>> m_edits;
    /// Why the last edit was refused.
    std::string m_problem;
    bool m_isShown = true;
};

} // namespace Engine
