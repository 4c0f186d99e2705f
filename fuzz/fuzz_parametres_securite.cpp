// The security section of the settings file may be edited by hand or come from an older
// version: read as a version-2 section (first byte even) or as the former text form (odd),
// it installs rules without crashing, and what is written back reads back the same.
#include <cstdint>
#include <string>

#include "comm/tcp/BlackListageEssai_test.h"
#include "comm/tcp/BlackListageServeurTCP.h"

namespace {

using namespace qv;

size_t Regles(const TBlackListageClientServeur& B) {
  size_t N = 0;
  for (const TypeIPBlackListage& R : B.ListeIPBlackListage()) N += R.Genre != ParametreSecurite_Erreur;
  return N;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ATaille) {
  if (ATaille == 0) return 0;
  const std::string LTexte(reinterpret_cast<const char*>(AData) + 1, ATaille - 1);
  TBlackListageClientServeur B({DIZ_ServeurHttp, DIZ_ServiceWeb, GAV_ClientEchangeData}, {GAV_Client}, "");
  int32_t LNiveau = 3;
  TRef<test::TPersistanceMemoire> P;
  if (AData[0] & 1) {
    P = TRef<test::TPersistanceMemoire>(Creer<test::TPersistanceMemoire>());
    TStockageParametresSecurite(P, B, LNiveau).LireTexteVersion1(LTexte);
  } else {
    P = TRef<test::TPersistanceMemoire>(Creer<test::TPersistanceMemoire>("<ROOT>" + LTexte + "</ROOT>"));
    TStockageParametresSecurite(P, B, LNiveau).Lire();
  }
  TStockageParametresSecurite(P, B, LNiveau).Ecrire();
  TBlackListageClientServeur LRelue({}, {}, "");
  int32_t LNiveauRelu = 0;
  TRef<test::TPersistanceMemoire> P2(Creer<test::TPersistanceMemoire>(P->Texte()));
  TStockageParametresSecurite(P2, LRelue, LNiveauRelu).Lire();
  if (LNiveauRelu != LNiveau || Regles(LRelue) != Regles(B)) __builtin_trap();
  return 0;
}
