// KORVAT 1610. Without a window this build runs the batch recalculation:
//   korvat1610 "<file>.Massen" -CALC
#include "app/Start.h"

#include <QCoreApplication>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return Programm_Start(QCoreApplication::arguments().mid(1));
}
