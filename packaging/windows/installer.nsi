; The FABRO installer for Windows, in Polish.
;
; Per user without administrator rights by default; for every user of the
; machine when run by an administrator. Silent for deployment:
;   FABRO-<version>-setup.exe /S               this user (or all, as admin)
;   FABRO-<version>-setup.exe /S /AllUsers     every user (administrator)
;   FABRO-<version>-setup.exe /S /CurrentUser  this user only
;   ... /Desktop, /NoDesktop                   desktop shortcuts or none
;                                              (else as the installed version)
;   ... /D=C:\Gry\FABRO                        the folder (last, unquoted)
; Installing over an older version removes it first. One installation at a
; time: one for this user goes when the game is installed for every user;
; one for every user refuses one for this user. Nothing waits for a click
; when silent. Exit codes:
;   0     installed
;   1     cancelled by the user
;   2     stopped by an error (files that could not be written, say)
;   740   for every user, without administrator rights
;   1603  the installation in the other mode could not be removed
;   1633  not a 64-bit Windows
;   1638  installed for every user already; this user's install refused
; The uninstaller (odinstaluj.exe /S) removes the installation it belongs
; to, for every user or for this one, whatever switch it is given.
;
; makensis -DVERSION=.. -DSTAGE=<installed tree> -DGENERATED=<folder with
; programs.nsh and files.nsh> -DOUTFILE=.. installer.nsi
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
ManifestDPIAware true

!define APPNAME "FABRO"
!define PUBLISHER "Twórcy gry FABRO"
!define UNINSTKEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\FABRO"
!define EXIT_NOT_ADMIN 740    ; ERROR_ELEVATION_REQUIRED
!define EXIT_NOT_REMOVED 1603 ; ERROR_INSTALL_FAILURE
!define EXIT_NOT_64BIT 1633   ; ERROR_INSTALL_PLATFORM_UNSUPPORTED
!define EXIT_OTHER_MODE 1638  ; ERROR_PRODUCT_VERSION: installed another way
!define TEXT_NOT_ADMIN "Instalacja FABRO dla wszystkich użytkowników tego komputera wymaga uprawnień administratora."

!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_MUI
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_USE_PROGRAMFILES64
!define MULTIUSER_INSTALLMODE_INSTDIR "FABRO"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_KEY "${UNINSTKEY}"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_VALUENAME "InstallLocation"
; With no switch, the mode of the installed version, if any.
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_KEY "${UNINSTKEY}"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_VALUENAME "InstallLocation"
!define MULTIUSER_INSTALLMODE_FUNCTION OnInstallMode
!define MULTIUSER_INIT_FUNCTIONQUIT QuitNotAdmin
!define MULTIUSER_INIT_UNFUNCTIONQUIT un.QuitNotAdmin
!define MULTIUSER_INIT_TEXT_ADMINREQUIRED "${TEXT_NOT_ADMIN}"
!define MULTIUSER_INIT_TEXT_POWERREQUIRED "${TEXT_NOT_ADMIN}"
!define MULTIUSER_INIT_TEXT_ALLUSERSNOTPOSSIBLE "${TEXT_NOT_ADMIN}"
!include MultiUser.nsh
!include MUI2.nsh
!include x64.nsh
!include LogicLib.nsh
!include FileFunc.nsh
!include Sections.nsh
!include WinMessages.nsh

Name "${APPNAME} ${VERSION}"
Var DirGiven   ; /D=, kept whatever the mode
Var DesktopChoice ; 1 or 0 from the command line, else empty
OutFile "${OUTFILE}"
BrandingText "${APPNAME} ${VERSION}"
VIProductVersion "${VERSION}.0.0"
VIAddVersionKey /LANG=1045 "ProductName" "${APPNAME}"
VIAddVersionKey /LANG=1045 "FileDescription" "Instalator gry FABRO"
VIAddVersionKey /LANG=1045 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1045 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1045 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=1045 "LegalCopyright" "© 2026 ${PUBLISHER}, licencja GNU GPL 3 lub późniejsza"

!define MUI_ICON "${GENERATED}\FABRO.ico"
!define MUI_UNICON "${GENERATED}\FABRO.ico"
!define MUI_ABORTWARNING
!define MUI_COMPONENTSPAGE_NODESC
; Each page's title is the installer's own: Modern UI's pages give theirs as
; " ", which the window's title would end with.
!define MUI_PAGE_CUSTOMFUNCTION_SHOW ShowTitle
!insertmacro MUI_PAGE_LICENSE "${STAGE}\COPYING.txt"
!define MULTIUSER_PAGE_CUSTOMFUNCTION_SHOW ShowTitle
!insertmacro MULTIUSER_PAGE_INSTALLMODE
!define MUI_PAGE_CUSTOMFUNCTION_PRE RefuseOtherMode
!define MUI_PAGE_CUSTOMFUNCTION_SHOW ShowTitle
!insertmacro MUI_PAGE_COMPONENTS
!define MUI_PAGE_CUSTOMFUNCTION_SHOW ShowTitle
!insertmacro MUI_PAGE_DIRECTORY
!define MUI_PAGE_CUSTOMFUNCTION_SHOW ShowTitle
!insertmacro MUI_PAGE_INSTFILES
!define MUI_PAGE_CUSTOMFUNCTION_SHOW ShowTitle
!insertmacro MUI_PAGE_FINISH
!define MUI_PAGE_CUSTOMFUNCTION_SHOW un.ShowTitle
!insertmacro MUI_UNPAGE_CONFIRM
!define MUI_PAGE_CUSTOMFUNCTION_SHOW un.ShowTitle
!insertmacro MUI_UNPAGE_INSTFILES
!define MUI_PAGE_CUSTOMFUNCTION_SHOW un.ShowTitle
!insertmacro MUI_UNPAGE_FINISH
!insertmacro MUI_LANGUAGE "Polish"

!include "${GENERATED}\programs.nsh"
!include "${GENERATED}\files.nsh"

Section "FABRO" SecProgram
    SectionIn RO
    ; For every user: this user's installation goes first, silently, by its
    ; own uninstaller, told its mode (older ones cannot find it alone).
    ${If} $MultiUser.InstallMode == "AllUsers"
        ReadRegStr $1 HKCU "${UNINSTKEY}" "InstallLocation"
        ${If} $1 != ""
        ${AndIf} ${FileExists} "$1\odinstaluj.exe"
            ExecWait '"$1\odinstaluj.exe" /S /CurrentUser _?=$1'
            Delete "$1\odinstaluj.exe"
            RMDir "$1"
            SetShellVarContext current
            RMDir "$LOCALAPPDATA\Programs"
            SetShellVarContext all
        ${EndIf}
        ReadRegStr $1 HKCU "${UNINSTKEY}" "InstallLocation"
        ${If} $1 != ""
            MessageBox MB_ICONSTOP "Nie udało się usunąć FABRO zainstalowanego dla tego użytkownika ($1)." /SD IDOK
            SetErrorLevel ${EXIT_NOT_REMOVED}
            Quit
        ${EndIf}
    ${EndIf}
    ; An older version of this mode goes first, so nothing of it is left.
    ReadRegStr $0 SHCTX "${UNINSTKEY}" "UninstallString"
    ReadRegStr $1 SHCTX "${UNINSTKEY}" "InstallLocation"
    ${If} $1 != ""
    ${AndIf} ${FileExists} "$1\odinstaluj.exe"
        ExecWait '$0 /S _?=$1'
        Delete "$1\odinstaluj.exe"
        RMDir "$1"
    ${EndIf}

    SetOutPath "$INSTDIR"
    !insertmacro FABRO_INSTALL_FILES
    WriteUninstaller "$INSTDIR\odinstaluj.exe"

    CreateDirectory "$SMPROGRAMS\FABRO"
    !insertmacro FABRO_START_MENU

    WriteRegStr SHCTX "${UNINSTKEY}" "DisplayName" "${APPNAME}"
    WriteRegStr SHCTX "${UNINSTKEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr SHCTX "${UNINSTKEY}" "Publisher" "${PUBLISHER}"
    WriteRegStr SHCTX "${UNINSTKEY}" "DisplayIcon" "$INSTDIR\PROJECTFABRO2.exe,0"
    WriteRegStr SHCTX "${UNINSTKEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr SHCTX "${UNINSTKEY}" "UninstallString" '"$INSTDIR\odinstaluj.exe" /$MultiUser.InstallMode'
    WriteRegStr SHCTX "${UNINSTKEY}" "QuietUninstallString" '"$INSTDIR\odinstaluj.exe" /S /$MultiUser.InstallMode'
    WriteRegDWORD SHCTX "${UNINSTKEY}" "NoModify" 1
    WriteRegDWORD SHCTX "${UNINSTKEY}" "NoRepair" 1
    ; Whether there are desktop shortcuts, kept for the next version's
    ; installer (the section below says yes).
    WriteRegDWORD SHCTX "${UNINSTKEY}" "DesktopShortcuts" 0
    ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
    IntFmt $0 "0x%08X" $0
    WriteRegDWORD SHCTX "${UNINSTKEY}" "EstimatedSize" "$0"
SectionEnd

Section /o "Skróty na pulpicie" SecDesktop
    !insertmacro FABRO_DESKTOP_SHORTCUTS
    WriteRegDWORD SHCTX "${UNINSTKEY}" "DesktopShortcuts" 1
SectionEnd

Section "Uninstall"
    !insertmacro FABRO_REMOVE_SHORTCUTS
    RMDir "$SMPROGRAMS\FABRO"
    !insertmacro FABRO_REMOVE_FILES
    Delete "$INSTDIR\odinstaluj.exe"
    RMDir "$INSTDIR"
    ; The folder of per-user programs, if this was the only one in it.
    ${If} $MultiUser.InstallMode == "CurrentUser"
        RMDir "$LOCALAPPDATA\Programs"
    ${EndIf}
    DeleteRegKey SHCTX "${UNINSTKEY}"
SectionEnd

Function ShowTitle
    SendMessage $HWNDPARENT ${WM_SETTEXT} 0 "STR:$(^SetupCaption)"
FunctionEnd

Function un.ShowTitle
    SendMessage $HWNDPARENT ${WM_SETTEXT} 0 "STR:$(^UninstallCaption)"
FunctionEnd

; /AllUsers without administrator rights: said (unless silent) and ended with
; its exit code, before MultiUser.nsh would ask for a click even when silent.
!macro FABRO_REFUSE_NOT_ADMIN UN
    UserInfo::GetAccountType
    Pop $0
    ${${UN}GetParameters} $1
    ClearErrors
    ${${UN}GetOptions} $1 "/AllUsers" $2
    ${IfNot} ${Errors}
    ${AndIf} $0 != "Admin"
    ${AndIf} $0 != "Power"
        Call ${UN}QuitNotAdmin
    ${EndIf}
!macroend

!macro FABRO_QUIT_NOT_ADMIN UN
Function ${UN}QuitNotAdmin
    MessageBox MB_ICONSTOP "${TEXT_NOT_ADMIN}" /SD IDOK
    SetErrorLevel ${EXIT_NOT_ADMIN}
    Quit
FunctionEnd
!macroend
!insertmacro FABRO_QUIT_NOT_ADMIN ""
!insertmacro FABRO_QUIT_NOT_ADMIN "un."

; Each time the mode is set (at start, and on the mode page): the folder
; given with /D= stays, and desktop shortcuts are as the command line says,
; else as the installed version of this mode had them.
Function OnInstallMode
    ${If} $DirGiven != ""
        StrCpy $INSTDIR $DirGiven
    ${EndIf}
    ${If} $DesktopChoice == ""
        ReadRegDWORD $0 SHCTX "${UNINSTKEY}" "DesktopShortcuts"
    ${Else}
        StrCpy $0 $DesktopChoice
    ${EndIf}
    ${If} $0 == 1
        !insertmacro SelectSection ${SecDesktop}
    ${Else}
        !insertmacro UnselectSection ${SecDesktop}
    ${EndIf}
FunctionEnd

; For this user while the game is installed for every user: refused, or
; there would be two of it (the other way round, the installation for this
; user is removed first, in the section).
Function RefuseOtherMode
    ${If} $MultiUser.InstallMode == "CurrentUser"
        ReadRegStr $0 HKLM "${UNINSTKEY}" "InstallLocation"
        ${If} $0 != ""
            MessageBox MB_ICONSTOP "FABRO jest już zainstalowany dla wszystkich użytkowników tego komputera ($0).$\r$\nAby go zaktualizować, uruchom instalator jako administrator." /SD IDOK
            SetErrorLevel ${EXIT_OTHER_MODE}
            Quit
        ${EndIf}
    ${EndIf}
FunctionEnd

Function .onInit
    ${IfNot} ${RunningX64}
        MessageBox MB_ICONSTOP "FABRO wymaga 64-bitowego systemu Windows." /SD IDOK
        SetErrorLevel ${EXIT_NOT_64BIT}
        Quit
    ${EndIf}
    SetRegView 64
    StrCpy $DirGiven $INSTDIR
    ${GetParameters} $1
    ClearErrors
    ${GetOptions} $1 "/Desktop" $2
    ${IfNot} ${Errors}
        StrCpy $DesktopChoice 1
    ${EndIf}
    ClearErrors
    ${GetOptions} $1 "/NoDesktop" $2
    ${IfNot} ${Errors}
        StrCpy $DesktopChoice 0
    ${EndIf}
    !insertmacro FABRO_REFUSE_NOT_ADMIN ""
    !insertmacro MULTIUSER_INIT
    ${If} ${Silent}
        Call RefuseOtherMode
    ${EndIf}
FunctionEnd

Function un.onInit
    SetRegView 64
    !insertmacro FABRO_REFUSE_NOT_ADMIN "un."
    !insertmacro MULTIUSER_UNINIT
    ; The installation this uninstaller belongs to is the one whose key names
    ; its folder, whatever mode a switch (or none) chose.
    ReadRegStr $0 HKCU "${UNINSTKEY}" "InstallLocation"
    ReadRegStr $1 HKLM "${UNINSTKEY}" "InstallLocation"
    ${If} $0 == $INSTDIR
        Call un.MultiUser.InstallMode.CurrentUser
    ${ElseIf} $1 == $INSTDIR
        ${If} $MultiUser.Privileges != "Admin"
        ${AndIf} $MultiUser.Privileges != "Power"
            Call un.QuitNotAdmin
        ${EndIf}
        Call un.MultiUser.InstallMode.AllUsers
    ${EndIf}
FunctionEnd
