/*
 * Starts the program in a fixed order, in which each step relies on those before it, and then runs
 * the event loop until the program ends.
 */
#include "program.h"

#include "application.h"
#include "os.h"
#include "pictures.h"
#include "untDM.h"

namespace {

constexpr const char* mutexName = "V.D.Duravi.Rizozara.1.02";

} // namespace

int runProgram(int argc, char** argv, const WindowCommands& commands)
{
    // A second start ends here and counts as a success.
    if (!os::claimSingleInstance(mutexName, applicationTitle))
        return EXIT_SUCCESS;

    // Qt settles on its platform when the application object is built, so this comes first.
    os::chooseDisplaySystem();
    const Application application(argc, argv, applicationTitle);
    loadPictures();

    // Made second but destroyed last: the main window's children are bound to it.
    std::optional<TDM> dataModule;
    TfrmMain mainWindow(Application::applicationDirPath() + '/', Application::arguments().mid(1), commands);
    // Tested before the data module is made, so an incomplete installation never gets that far.
    if (mainWindow.InstalacaoCorrompida)
        return EXIT_FAILURE;
    dataModule.emplace();

    mainWindow.Show();
    os::onSecondStart(applicationTitle, [&mainWindow] { mainWindow.Show(); });
    return Application::exec();
}
