#pragma once

#include "catalogue.h"
#include "form.h"
#include "ui_untMain.h"

#include <QComboBox>

/// How the main window reaches the windows that are built on top of it.
struct WindowCommands {
    void (*openChooser)();
    void (*raiseReadingWindow)();
    void (*openSearchWindow)();
};

/// The MDI frame, with the menu, the tool bar and the status bar. Closing it ends the program.
class TfrmMain final : public TForm<QMainWindow>, public Ui::frmMain {
public:
    /// `programFolder` ends with a separator; `parameters` are the command line after the program's own path.
    TfrmMain(QString programFolder, QStringList parameters, const WindowCommands& commands);
    ~TfrmMain() override;

    const QString DirPrograma;
    /// When set, the user has been told, and the program must end without showing this window.
    bool InstalacaoCorrompida = false;

    /// Hidden: they only hold the books' names.
    QComboBox* const cbxIndiceAT;
    QComboBox* const cbxIndiceNT;
    const QComboBox& bookList(Testament testament) const;

    /// Ticks one entry of the "Janelas" menu and clears the others.
    void tickWindowEntry(const QAction* ticked);
    /// Makes the menu's shortcuts work in a top-level window of its own too.
    void shareShortcutsWith(QWidget& window) const;

private:
    void FormCreate();
    void FormShow() override;
    void FormActivate() override;
    bool FormCloseQuery() override;
    void FormClose() override;

    void Sair2Click() { close(); }
    void toolbtnEscolhaLeituraClick() const { commands_.openChooser(); }
    void toolbtnLeituraClick() const { commands_.raiseReadingWindow(); }
    void toolbtnPesquisaClick() const { commands_.openSearchWindow(); }
    void Contedodaajuda1Click() { showHelp({}); }
    void LinksCatlicos1Click() { showHelp("links.html"); }
    void Agradecimentos1Click() { showHelp("obrigado.html"); }
    void ToolButton5Click() { showHelp("veridan.html"); }
    void VeridanHomePage1Click();
    void Sobre1Click();

    void sizeToolBar();
    void connectCommands();
    void showHelp(const QString& page);

    QStringList parameters_;
    WindowCommands commands_;
    bool PrimeiraAtivacaoFeita = false;
};

/// The one main window, while it exists.
inline TfrmMain* frmMain = nullptr;
