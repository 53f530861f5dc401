#pragma once
// Keeps a control's widget, menu action or timer in step with the model.
#include <functional>

#include "qt/FrontEndViews.h"

namespace setor {

class Application;
class FormSync;
class TwipScale;

class ControlSync {
public:
    // buildWidget builds a control's widget: when it is first shown, or anew
    // when its kind of widget changed.
    ControlSync(const Application& app, const TwipScale& scale, FormSync& forms,
                std::function<void(ControlView&)> buildWidget);

    // Only when the control changed since the last sync, unless forced. A
    // hidden control without a widget stays without one until it is shown.
    void sync(ControlView& v, bool force);

private:
    void syncCommon(ControlView& v);
    void syncMenu(ControlView& v);

    const Application& m_app;
    const TwipScale& m_scale;
    FormSync& m_forms;
    std::function<void(ControlView&)> m_buildWidget;
};

}  // namespace setor
