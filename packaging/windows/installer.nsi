; The FABRO installer for Windows, in Polish.
;
; Per user without administrator rights by default; for every user of the
; machine when run by an administrator. Silent for deployment:
;   FABRO-<version>-setup.exe /S               this user (or all, as admin)
;   FABRO-<version>-setup.exe /S /AllUsers     every user (administrator)
;   FABRO-<version>-setup.exe /S /CurrentUser  this user only
; Installing over an older version removes it first, in the same folder.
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

!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_MUI
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_USE_PROGRAMFILES64
!define MULTIUSER_INSTALLMODE_INSTDIR "FABRO"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_KEY "${UNINSTKEY}"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_VALUENAME "InstallLocation"
!include MultiUser.nsh
!include MUI2.nsh
!include x64.nsh
!include LogicLib.nsh
!include FileFunc.nsh

Name "${APPNAME} ${VERSION}"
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
!insertmacro MUI_PAGE_LICENSE "${STAGE}\COPYING.txt"
!insertmacro MULTIUSER_PAGE_INSTALLMODE
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Polish"

!include "${GENERATED}\programs.nsh"
!include "${GENERATED}\files.nsh"

Function .onInit
    ${IfNot} ${RunningX64}
        MessageBox MB_ICONSTOP "FABRO wymaga 64-bitowego systemu Windows." /SD IDOK
        Abort
    ${EndIf}
    SetRegView 64
    !insertmacro MULTIUSER_INIT
FunctionEnd

Function un.onInit
    SetRegView 64
    !insertmacro MULTIUSER_UNINIT
FunctionEnd

Section "FABRO" SecProgram
    SectionIn RO
    ; An older version in this folder goes first, so nothing of it is left.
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
    ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
    IntFmt $0 "0x%08X" $0
    WriteRegDWORD SHCTX "${UNINSTKEY}" "EstimatedSize" "$0"
SectionEnd

Section /o "Skróty na pulpicie" SecDesktop
    !insertmacro FABRO_DESKTOP_SHORTCUTS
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
