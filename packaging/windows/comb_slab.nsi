; The Windows installer comb_slab-<version>-setup.exe, made by
; scripts/package-windows.sh with makensis:
;   -DVERSION=1.0.0 -DSTAGE=<folder with the files> -DOUTFILE=<setup.exe>
;   -DICON=<the program's icon> -DLICENCE_PAGE=<text of the licence page>
;   -DMAKER_WEB_ADDRESS=<the maker's page, as the program has it>
; For the current user (no administrator needed) or for all users; the
; Start-menu shortcut starts the window in Documents\comb_slab, where the
; first start puts a copy of the sample catalogue. The uninstaller removes
; the programs and the shortcut and leaves that folder, the user's
; catalogue, alone.
; The installation folder goes on the user's PATH (per-user installation)
; or the system's (all users) unless the component is deselected or /NOPATH
; is given; the uninstaller takes that entry out again.
; A 64-bit installer for 64-bit programs (it also runs where no 32-bit
; subsystem is installed, as in a plain 64-bit Wine).
Target amd64-unicode
SetCompressor /SOLID lzma

!define PRODUCT "comb_slab"
!define TITLE "组合楼板(Quarnel)"
!define PUBLISHER "comb_slab developers"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${PRODUCT}"
; Where PATH is kept: under HKCU for the user, under HKLM for everybody.
!define USER_ENVIRONMENT_KEY "Environment"
!define SYSTEM_ENVIRONMENT_KEY "SYSTEM\CurrentControlSet\Control\Session Manager\Environment"

!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_MUI
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_USE_PROGRAMFILES64
!define MULTIUSER_INSTALLMODE_INSTDIR "${PRODUCT}"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_VALUENAME "InstallMode"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_VALUENAME "InstallLocation"
!include MultiUser.nsh
!include MUI2.nsh
!include LogicLib.nsh
!include FileFunc.nsh
!include WinMessages.nsh
!include StrFunc.nsh
${Using:StrFunc} StrStr
${Using:StrFunc} UnStrRep

Name "${TITLE} ${VERSION}"
OutFile "${OUTFILE}"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_FINISHPAGE_RUN "$INSTDIR\start_in_documents.exe"

!insertmacro MUI_PAGE_LICENSE "${LICENCE_PAGE}"
!insertmacro MULTIUSER_PAGE_INSTALLMODE
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "SimpChinese"
!insertmacro MUI_LANGUAGE "English"

LangString PATH_COMPONENT ${LANG_SIMPCHINESE} "把安装文件夹加入 PATH"
LangString PATH_COMPONENT ${LANG_ENGLISH} "Add the installation folder to PATH"
LangString PATH_DESCRIPTION ${LANG_SIMPCHINESE} "在任何命令提示符窗口中都能直接输入 slabcalc。为当前用户安装时加入该用户的 PATH，为所有用户安装时加入系统的 PATH；卸载时移除。"
LangString PATH_DESCRIPTION ${LANG_ENGLISH} "Run slabcalc in any console. The user's PATH for an installation for the current user, the system's for all users; removed on uninstalling."
LangString PATH_TOO_LONG ${LANG_SIMPCHINESE} "PATH 太长，安装程序无法安全地修改它。如需在命令提示符中运行 slabcalc，请手动把 $INSTDIR 加入 PATH。"
LangString PATH_TOO_LONG ${LANG_ENGLISH} "PATH is too long for the installer to change safely. To run slabcalc in a console, add $INSTDIR to PATH yourself."

VIProductVersion "${VERSION}.0"
VIFileVersion "${VERSION}.0"
VIAddVersionKey /LANG=${LANG_SIMPCHINESE} "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=${LANG_SIMPCHINESE} "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=${LANG_SIMPCHINESE} "FileDescription" "${TITLE} 安装程序"
VIAddVersionKey /LANG=${LANG_SIMPCHINESE} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_SIMPCHINESE} "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_SIMPCHINESE} "LegalCopyright" "Licensed under the Apache License, Version 2.0"

Var EnvironmentKey
!macro SELECT_ENVIRONMENT_KEY
  ${If} $MultiUser.InstallMode == "AllUsers"
    StrCpy $EnvironmentKey "${SYSTEM_ENVIRONMENT_KEY}"
  ${Else}
    StrCpy $EnvironmentKey "${USER_ENVIRONMENT_KEY}"
  ${EndIf}
!macroend

Section "-Install"
  SetOutPath "$INSTDIR"
  File "${STAGE}\slabcalc.exe"
  File "${STAGE}\comb_slab.exe"
  File "${STAGE}\start_in_documents.exe"
  File "${STAGE}\libcsv.dll"
  File "${STAGE}\SECTION.TXT"
  File "${STAGE}\README.txt"
  File "${STAGE}\LICENSE.txt"
  File "${STAGE}\THIRD-PARTY-NOTICES.txt"
  SetOutPath "$INSTDIR\licenses"
  File "${STAGE}\licenses\CLI11.txt"
  File "${STAGE}\licenses\gcc.txt"
  File "${STAGE}\licenses\mingw-w64.txt"
  File "${STAGE}\licenses\nlohmann-json.txt"
  SetOutPath "$INSTDIR\libcsv-source"
  File "${STAGE}\libcsv-source\csv.h"
  File "${STAGE}\libcsv-source\libcsv.c"
  File "${STAGE}\libcsv-source\COPYING.LESSER"
  File "${STAGE}\libcsv-source\README.md"
  SetOutPath "$INSTDIR"
  CreateShortcut "$SMPROGRAMS\${TITLE}.lnk" "$INSTDIR\start_in_documents.exe" "" "$INSTDIR\comb_slab.exe" 0
  WriteUninstaller "$INSTDIR\uninstall.exe"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "${TITLE}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\comb_slab.exe,0"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "HelpLink" "${MAKER_WEB_ADDRESS}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "URLInfoAbout" "${MAKER_WEB_ADDRESS}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallMode" "$MultiUser.InstallMode"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe" /$MultiUser.InstallMode'
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
  ; What the folder holds now, in KiB, as "Apps & features" shows it.
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

; PATH is read and written whole, and NSIS strings hold at most
; NSIS_MAX_STRLEN characters: a longer PATH is left as it is, never cut.
Section "$(PATH_COMPONENT)" PathComponent
  !insertmacro SELECT_ENVIRONMENT_KEY
  ClearErrors
  ReadRegStr $0 SHCTX $EnvironmentKey "Path"
  ${If} ${Errors}
    Push "Path"
    Call ValueExists
    Pop $1
    ${If} $1 == 1
      ; There, but longer than a string can hold.
      MessageBox MB_OK|MB_ICONEXCLAMATION "$(PATH_TOO_LONG)" /SD IDOK
      Return
    ${EndIf}
  ${EndIf}
  ${StrStr} $1 ";$0;" ";$INSTDIR;"
  ${If} $1 != ""
    Return
  ${EndIf}
  StrLen $1 $0
  StrLen $2 $INSTDIR
  IntOp $1 $1 + $2
  IntOp $1 $1 + 1
  ${If} $1 >= ${NSIS_MAX_STRLEN}
    MessageBox MB_OK|MB_ICONEXCLAMATION "$(PATH_TOO_LONG)" /SD IDOK
    Return
  ${EndIf}
  ${If} $0 == ""
    StrCpy $0 "$INSTDIR"
  ${Else}
    ${Do}
      StrCpy $1 $0 1 -1
      ${IfThen} $1 != ";" ${|} ${ExitDo} ${|}
      StrCpy $0 $0 -1
    ${Loop}
    StrCpy $0 "$0;$INSTDIR"
  ${EndIf}
  WriteRegExpandStr SHCTX $EnvironmentKey "Path" $0
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "AddedToPath" 1
  SendMessage ${HWND_BROADCAST} ${WM_SETTINGCHANGE} 0 "STR:Environment" /TIMEOUT=5000
SectionEnd

; Pushes 1 when $EnvironmentKey has a value of the name on the stack, else 0.
Function ValueExists
  Exch $0
  Push $1
  Push $2
  StrCpy $2 0
  ${Do}
    EnumRegValue $1 SHCTX $EnvironmentKey $2
    ${IfThen} $1 == "" ${|} ${ExitDo} ${|}
    ${IfThen} $1 == $0 ${|} ${ExitDo} ${|}
    IntOp $2 $2 + 1
  ${Loop}
  ${If} $1 == ""
    StrCpy $0 0
  ${Else}
    StrCpy $0 1
  ${EndIf}
  Pop $2
  Pop $1
  Exch $0
FunctionEnd

!insertmacro MUI_FUNCTION_DESCRIPTION_BEGIN
  !insertmacro MUI_DESCRIPTION_TEXT ${PathComponent} "$(PATH_DESCRIPTION)"
!insertmacro MUI_FUNCTION_DESCRIPTION_END

Function .onInit
  !insertmacro MULTIUSER_INIT
  ${GetParameters} $0
  ClearErrors
  ${GetOptions} $0 "/NOPATH" $1
  ${IfNot} ${Errors}
    SectionSetFlags ${PathComponent} 0
  ${EndIf}
FunctionEnd

Function un.onInit
  !insertmacro MULTIUSER_UNINIT
FunctionEnd

; Takes out every PATH entry that is the installation folder, when the
; installer put it there.
Function un.RemoveFromPath
  ReadRegDWORD $1 SHCTX "${UNINSTALL_KEY}" "AddedToPath"
  ${IfThen} $1 != 1 ${|} Return ${|}
  !insertmacro SELECT_ENVIRONMENT_KEY
  ClearErrors
  ReadRegStr $0 SHCTX $EnvironmentKey "Path"
  ; Gone, or longer than a string can hold: nothing to take out safely.
  ${IfThen} ${Errors} ${|} Return ${|}
  StrLen $1 $0
  IntOp $1 $1 + 2
  ${IfThen} $1 >= ${NSIS_MAX_STRLEN} ${|} Return ${|}
  StrCpy $0 ";$0;"
  ${Do}
    StrCpy $1 $0
    ${UnStrRep} $0 $0 ";$INSTDIR;" ";"
  ${LoopUntil} $0 == $1
  StrCpy $0 $0 "" 1
  StrCpy $0 $0 -1
  ${If} $0 == ""
    DeleteRegValue SHCTX $EnvironmentKey "Path"
  ${Else}
    WriteRegExpandStr SHCTX $EnvironmentKey "Path" $0
  ${EndIf}
  SendMessage ${HWND_BROADCAST} ${WM_SETTINGCHANGE} 0 "STR:Environment" /TIMEOUT=5000
FunctionEnd

; Only what the installer put there goes; Documents\comb_slab is the
; user's and stays.
Section "Uninstall"
  Call un.RemoveFromPath
  Delete "$SMPROGRAMS\${TITLE}.lnk"
  Delete "$INSTDIR\comb_slab.exe"
  Delete "$INSTDIR\start_in_documents.exe"
  Delete "$INSTDIR\slabcalc.exe"
  Delete "$INSTDIR\libcsv.dll"
  Delete "$INSTDIR\SECTION.TXT"
  Delete "$INSTDIR\README.txt"
  Delete "$INSTDIR\LICENSE.txt"
  Delete "$INSTDIR\THIRD-PARTY-NOTICES.txt"
  Delete "$INSTDIR\licenses\CLI11.txt"
  Delete "$INSTDIR\licenses\gcc.txt"
  Delete "$INSTDIR\licenses\mingw-w64.txt"
  Delete "$INSTDIR\licenses\nlohmann-json.txt"
  RMDir "$INSTDIR\licenses"
  Delete "$INSTDIR\libcsv-source\csv.h"
  Delete "$INSTDIR\libcsv-source\libcsv.c"
  Delete "$INSTDIR\libcsv-source\COPYING.LESSER"
  Delete "$INSTDIR\libcsv-source\README.md"
  RMDir "$INSTDIR\libcsv-source"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey SHCTX "${UNINSTALL_KEY}"
SectionEnd
