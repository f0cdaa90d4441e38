; The setup program. scripts/build-windows defines PROGRAM (the program folder), REMOVALS (the commands that delete
; exactly its files) and OUTPUT.

Target amd64-unicode
ManifestDPIAware true
SetCompressor /SOLID lzma
RequestExecutionLevel admin

!include MUI2.nsh
!include LogicLib.nsh

!define PRODUCT "Veridan - Vizozi Ruvizodi"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Orvalen"

Name "Veridan"
BrandingText "${PRODUCT}"
OutFile "${OUTPUT}"
InstallDir "$PROGRAMFILES64\Veridan"

!define MUI_ICON orvalen.ico
!define MUI_UNICON orvalen.ico
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE PortugueseBR

; A running program's files can be neither replaced nor removed.
!macro WaitUntilClosed
    ${Do}
        System::Call 'kernel32::OpenMutexW(i 0x100000, i 0, w "V.D.Duravi.Rizozara.1.02") p .r0'
        ${IfThen} $0 = 0 ${|} ${ExitDo} ${|}
        System::Call 'kernel32::CloseHandle(p r0)'
        MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "Feche o Veridan para continuar." /SD IDCANCEL IDRETRY +2
        Abort
    ${Loop}
!macroend

Function .onInit
    !insertmacro WaitUntilClosed
FunctionEnd

Function un.onInit
    !insertmacro WaitUntilClosed
FunctionEnd

Section
    SetShellVarContext all
    SetOutPath "$INSTDIR"
    File /r "${PROGRAM}/*"
    WriteUninstaller "$INSTDIR\Desinstalar.exe"
    CreateShortcut "$SMPROGRAMS\Veridan.lnk" "$INSTDIR\Orvalen.exe"

    WriteRegStr HKLM "${UNINSTALL_KEY}" DisplayName "${PRODUCT}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" DisplayVersion "1.30"
    WriteRegStr HKLM "${UNINSTALL_KEY}" DisplayIcon "$INSTDIR\Orvalen.exe"
    WriteRegStr HKLM "${UNINSTALL_KEY}" Publisher "Veridan"
    WriteRegStr HKLM "${UNINSTALL_KEY}" UninstallString '"$INSTDIR\Desinstalar.exe"'
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" NoModify 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" NoRepair 1
SectionEnd

Section Uninstall
    SetShellVarContext all
    !include "${REMOVALS}"
    Delete "$INSTDIR\Desinstalar.exe"
    RMDir "$INSTDIR"
    Delete "$SMPROGRAMS\Veridan.lnk"
    DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
