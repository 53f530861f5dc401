/*
 * Builds what a screen reader says of a control from the model's fields, taking the first
 * non-empty source in a fixed order and dropping a description that repeats the name.
 */
#include "qt/SpokenText.h"

#include "platform/Controls.h"

namespace setor {

namespace {

QString baseNameOf(const Control& c) {
    if (!c.spokenName().isEmpty()) return c.spokenName();
    if (c.kind() == ControlKind::Label) {
        const QString caption = static_cast<const Label&>(c).caption().trimmed();
        if (!caption.isEmpty()) return caption;
    }
    if (const Label* label = c.nameLabel()) {
        const QString caption = label->caption().trimmed();
        if (!caption.isEmpty()) return caption;
    }
    return c.toolTip().trimmed();
}

}  // namespace

QString spokenNameOf(const Control& c) {
    if (c.kind() == ControlKind::Shape) return QString();
    const QString name = baseNameOf(c);
    if (c.kind() != ControlKind::PictureBox) return name;
    const PictureRef& picture = static_cast<const PictureBox&>(c).picture();
    if (!picture || picture->text.isEmpty()) return name;
    // A picture's text follows the name after a colon: name "Chart" with text "sales" gives
    // "Chart: sales"; with no name, the text alone.
    return name.isEmpty() ? picture->text : name + QStringLiteral(": ") + picture->text;
}

QString spokenDescriptionOf(const Control& c, const QString& name) {
    const QString text = (c.spokenDescription().isEmpty() ? c.toolTip() : c.spokenDescription()).trimmed();
    // An empty text is contained in every name, so an absent description and tooltip always give
    // an empty result.
    return name.contains(text, Qt::CaseInsensitive) ? QString() : text;
}

}  // namespace setor
