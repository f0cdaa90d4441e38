#include "application.h"

#include "childform.h"

#include <QFontDatabase>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLibraryInfo>
#include <QProxyStyle>
#include <QTranslator>

namespace {

/// One style on every system, so that the windows of fixed size fit everywhere.
class Style : public QProxyStyle {
public:
    Style() : QProxyStyle("Fusion") {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* result) const override
    {
        switch (hint) {
        case SH_ToolTip_WakeUpDelay:
            return Application::instance().hintDelay();
        case SH_ComboBox_Popup: // A list that drops down and scrolls, not a menu as tall as the screen.
        case SH_DialogButtonBox_ButtonsHaveIcons:
            return false;
        default:
            return QProxyStyle::styleHint(hint, option, widget, result);
        }
    }

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        // Qt keeps a resize grip around a grid's row lines even when the rows are fixed, and it swallows clicks.
        if (metric == PM_HeaderGripMargin) {
            const auto* header = qobject_cast<const QHeaderView*>(widget);
            if (header && header->orientation() == Qt::Vertical)
                return 0;
        }
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

void chooseFonts()
{
    QFont::insertSubstitution("Verdana", "DejaVu Sans");
    QFont::insertSubstitution("Arial", "Liberation Sans");

    // Where MS Sans Serif is a bitmap font it would be blurred on a fine screen, so its outline twin stands in.
    QStringList families{"MS Sans Serif", "Microsoft Sans Serif", "Liberation Sans"};
    families.removeIf([](const QString& family) { return !QFontDatabase::isSmoothlyScalable(family); });
    QFont font(families.value(0, "Arial"), 8);
    font.setHintingPreference(QFont::PreferVerticalHinting); // Full hinting at this size can lose a letter's stem.
    QApplication::setFont(font);
}

void translateQt(QObject* owner)
{
    auto* translator = new QTranslator(owner);
    if (translator->load(QLocale(), "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
}

QString hintOf(const QWidget* widget)
{
    while (widget->statusTip().isEmpty() && !widget->isWindow())
        widget = widget->parentWidget();
    return widget->statusTip();
}

} // namespace

Application::Application(int& argc, char** argv, QString title) : QApplication(argc, argv), title_(std::move(title))
{
    setQuitOnLastWindowClosed(false);
    setStyle(new Style);
    chooseFonts();
    translateQt(this);
}

bool Application::notify(QObject* receiver, QEvent* event)
{
    if (!receiver->isWidgetType())
        return QApplication::notify(receiver, event);

    auto* widget = static_cast<QWidget*>(receiver);
    switch (event->type()) {
    case QEvent::Enter:
        emit hintChanged(hintOf(widget));
        break;
    case QEvent::Leave:
        emit hintChanged(widget->isWindow() ? QString() : hintOf(widget->parentWidget()));
        break;
    case QEvent::StatusTip: // Qt's own way reaches no other window and knows no containers.
        return true;
    case QEvent::ShortcutOverride:
        // An open list or menu has the keys to itself. Qt would close a list on Esc and run the shortcut as well.
        if (activePopupWidget()) {
            QApplication::notify(receiver, event);
            event->accept();
            return true;
        }
        break;
    case QEvent::KeyPress:
        Form::previewKey(widget, static_cast<QKeyEvent*>(event)->key());
        break;
    case QEvent::MouseButtonPress:
        Form::followClick(widget);
        break;
    case QEvent::FocusIn:
        TChildForm::followFocus(widget);
        break;
    case QEvent::ActivationChange:
        if (widget == activeWindow() || !activeWindow())
            Form::followActivation();
        break;
    default:
        break;
    }
    return QApplication::notify(receiver, event);
}
