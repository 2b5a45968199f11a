#!/usr/bin/env bash
# Fails when code outside widgets/ subfolders and GUI targets includes Qt Widgets.
# Headless folders: the core that the batch run (-CALC) needs without a display.
set -u
root=${1:-.}
cd "$root" || exit 2
pattern='#[[:space:]]*include[[:space:]]*[<"](QtWidgets|QtPrintSupport|QApplication|QWidget|QMessageBox|QDialog|QMainWindow|QFileDialog|QLabel|QPushButton|QLineEdit|QTableView|QStyle[A-Za-z]*|QAbstract(Button|ScrollArea|ItemView)|QFrame|QLayout|QBoxLayout|QGridLayout)[>/"]'
hits=$(grep -rnE "$pattern" common project calc quantities print platform grid gridview links editor setup app --include='*.h' --include='*.cpp' 2>/dev/null \
        | grep -v '/widgets/' | grep -v '/tests/' | grep -v '^app/main/')
if [ -n "$hits" ]; then
  echo "Headless code includes Qt Widgets:"
  echo "$hits"
  exit 1
fi
exit 0
