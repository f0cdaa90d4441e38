/*
 * Hands the command line and three window functions to runProgram, whose result becomes the exit
 * code.
 */
#include "program.h"
#include "untEscolhaLeitura.h"
#include "untLeitura.h"
#include "untPesquisa.h"

int main(int argc, char** argv)
{
    return runProgram(argc, argv, {openChooser, raiseReadingWindow, openSearchWindow});
}
