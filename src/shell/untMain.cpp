/*
 * Sets up the program's frame and follows it through its life. The constructor builds the widgets,
 * connects menu entries and tool buttons to their handlers and checks the installation. FormShow()
 * then shows the splash and opens the verse table, FormActivate() closes that table again while no
 * child window exists, and FormCloseQuery() and FormClose() end the program. Commands about child
 * windows leave through the function pointers in `commands_`. The data module has to exist before
 * the frame is first shown, since DM is used without a check.
 */
#include "untMain.h"

#include "application.h"
#include "homepage.h"
#include "installation.h"
#include "os.h"
#include "untDM.h"
#include "untSobre.h"
#include "untSplash.h"

#include <QLayout>
#include <QMdiSubWindow>
#include <QSessionManager>

namespace {

// The rows keep the order of bookNames(), so row 0 is the testament's first book: book 1 in the
// Old list and book 47 in the New one.
QComboBox* hiddenList(const char* name, Testament testament, QWidget* parent)
{
    auto* list = new QComboBox(parent);
    list->setObjectName(name);
    list->addItems(bookNames(testament));
    list->setEnabled(false);
    list->hide();
    return list;
}

} // namespace

TfrmMain::TfrmMain(QString programFolder, QStringList parameters, const WindowCommands& commands)
    : TForm(nullptr), DirPrograma(std::move(programFolder)),
      cbxIndiceAT(hiddenList("cbxIndiceAT", Testament::Old, this)),
      cbxIndiceNT(hiddenList("cbxIndiceNT", Testament::New, this)), parameters_(std::move(parameters)),
      commands_(commands)
{
    ::frmMain = this;
    // Closing leaves the object alive, so `frmMain` stays valid until the destructor clears it.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setAttribute(Qt::WA_AlwaysShowToolTips); // Also while the chooser is the active window.
    // Has to come first: sizeToolBar() and connectCommands() use the actions, the tool bar and the
    // MDI area created here.
    setupUi(this);
    sizeToolBar();
    centreOnScreen(*this);
    connectCommands();
    FormCreate();
}

TfrmMain::~TfrmMain()
{
    // The windows still open are freed without their closing handlers, and must not activate one another meanwhile.
    MdiArea->disconnect(this);
    hide();
    ::frmMain = nullptr;
}

const QComboBox& TfrmMain::bookList(Testament testament) const
{
    return testament == Testament::Old ? *cbxIndiceAT : *cbxIndiceNT;
}

// A null `ticked` matches no entry and so clears them all. setChecked() does not emit triggered(),
// so no command runs from here.
void TfrmMain::tickWindowEntry(const QAction* ticked)
{
    for (QAction* entry : Janelas1->actions())
        entry->setChecked(entry == ticked);
}

// The window gets the same QAction objects, not copies, so handlers and ticks stay common to it
// and the frame.
void TfrmMain::shareShortcutsWith(QWidget& window) const
{
    window.addActions(Sair1->actions() + Janelas1->actions());
}

void TfrmMain::FormCreate()
{
    QFile::remove(os::engineErrorLogPath());
    // The flag also makes FormCloseQuery() agree to closing without a question.
    InstalacaoCorrompida = !installationIsComplete(DirPrograma);
    if (InstalacaoCorrompida) {
        os::beep();
        messageBox(QMessageBox::Critical, "Error", "Instalação corrompida! Reinstale este software!");
        return;
    }
    Application::instance().setHintDelay(100);
}

void TfrmMain::FormShow()
{
    // The whole parameter is compared, in any case: "/NS" skips the splash, "/nsx" does not.
    if (!parameters_.contains("/ns", Qt::CaseInsensitive)) {
        frmSplash = new TfrmSplash(this);
        frmSplash->ShowModal();
    }
    // The path must be set before the table opens through this connection.
    DM->AdsConnection.ConnectPath = DirPrograma;
    DM->tblLeitura.open();
}

void TfrmMain::FormActivate()
{
    // std::exchange() returns the old value: false on the first activation, which maximises the
    // frame, and true from then on, so a size the user chooses later is kept.
    if (!std::exchange(PrimeiraAtivacaoFeita, true))
        showMaximized();
    // Qt can activate the frame while it has children, and closing the table then would blank the reading window.
    if (MdiArea->subWindowList().isEmpty())
        DM->tblLeitura.close();
}

bool TfrmMain::FormCloseQuery()
{
    return InstalacaoCorrompida || messageBox(QMessageBox::Question, "Veridan", "Deseja encerrar o programa?",
                                              QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

void TfrmMain::FormClose()
{
    QFile::remove(os::engineErrorLogPath());
    Application::exit(EXIT_SUCCESS);
}

void TfrmMain::VeridanHomePage1Click()
{
    os::openInBrowser(*this, homePage);
}

void TfrmMain::Sobre1Click()
{
    frmSobre = new TfrmSobre(this);
    frmSobre->ShowModal();
}

void TfrmMain::showHelp(const QString& page)
{
    // DirPrograma ends with a separator, so the file name can be appended directly.
    os::openHelp(*this, DirPrograma + helpFileName, page);
}

void TfrmMain::sizeToolBar()
{
    ToolBar1->layout()->setContentsMargins(3, 4, 3, 4);
    for (QAction* action : ToolBar1->actions())
        ToolBar1->widgetForAction(action)->setFixedSize(action->isSeparator() ? 8 : 52, 38);
}

void TfrmMain::connectCommands()
{
    // Qt flips the tick of a chosen entry, but these ticks belong to the windows.
    for (QAction* entry : Janelas1->actions())
        on(entry, &QAction::triggered, entry, &QAction::toggle);

    // Ties a menu entry and its tool button to one handler, so that both do the same.
    const auto command = [this](std::initializer_list<QAction*> actions, auto handler) {
        for (const QAction* action : actions)
            on(action, &QAction::triggered, this, handler);
    };
    command({Sair2}, &TfrmMain::Sair2Click);
    command({TeladeEscolhaleitura1, toolbtnEscolhaLeitura}, &TfrmMain::toolbtnEscolhaLeituraClick);
    command({Teladeleitura1, toolbtnLeitura}, &TfrmMain::toolbtnLeituraClick);
    command({Teladepesquisa1, toolbtnPesquisa}, &TfrmMain::toolbtnPesquisaClick);
    command({Contedodaajuda1, ToolButton4}, &TfrmMain::Contedodaajuda1Click);
    command({LinksCatlicos1}, &TfrmMain::LinksCatlicos1Click);
    command({VeridanHomePage1, ToolButton1}, &TfrmMain::VeridanHomePage1Click);
    command({Agradecimentos1}, &TfrmMain::Agradecimentos1Click);
    command({ToolButton5}, &TfrmMain::ToolButton5Click);
    command({Sobre1}, &TfrmMain::Sobre1Click);

    on(MdiArea, &QMdiArea::subWindowActivated, this, &Form::followActivation);
    connect(&Application::instance(), &Application::hintChanged, StatusBar1,
            [this](const QString& hint) { StatusBar1->showMessage(hint); });
    // Logging off is a close request like any other.
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager& session) {
        // If the session allows no interaction, close() is not tried, because it may ask a
        // question. If it is allowed and the user answers No, close() returns false and the
        // log-off is cancelled.
        if (session.allowsInteraction() && !close())
            session.cancel();
    });
}
