#include "app/framework/ContexteExecution.h"

#include <gtest/gtest.h>

#include <random>

#include "core/base/Exceptions.h"
#include "core/base/LigneDeCommande.h"
#include "core/crypto/OutilExterne_test.h"

namespace qv {
namespace {

class ContexteExecution : public ::testing::Test {
protected:
  void TearDown() override { TLigneDeCommande::Definir({}); }
};

TEST_F(ContexteExecution, LIdentifiantVientDuParametreDuCommutateurOuDuCheminDeLExecutable) {
  TLigneDeCommande::Definir({"-Serveur", "Lycée"});
  EXPECT_EQ(CreerContexteExecution("Serveur", 1, "Donné", false, false)->Identifiant(), "Donné");
  const TRef<IContexteExecution> L = CreerContexteExecution("Serveur", 1, "", false, false);
  EXPECT_EQ(L->Identifiant(), "Lycée");
  EXPECT_EQ(L->Indicateur(), 1);
  EXPECT_EQ(L->Complement(), "");

  TLigneDeCommande::Definir({"-Serveur"});
  EXPECT_EQ(CreerContexteExecution("Serveur", 1, "", false, false)->Identifiant(), "");

  TLigneDeCommande::Definir({});
  EXPECT_EQ(CreerContexteExecution("Serveur", 1, "", true, false)->Identifiant(), IdentifiantContexteParDefaut());
  EXPECT_FALSE(CreerContexteExecution("Serveur", 1, "", false, true));
  try {
    CreerContexteExecution("Serveur", 1, "", false, false);
    FAIL();
  } catch (const Exception& E) {
    EXPECT_STREQ(E.what(), "ATTENTION !!! L'application a été lancée sans les paramètres d'éxécution !");
  }
}

TEST_F(ContexteExecution, LIdentifiantGenereEstLeMd5DuCheminEnMajusculesLuCommeUnGuid) {
  EXPECT_EQ(IdentifiantContexteParDefaut(), IdentifiantContexteParDefaut());
  EXPECT_EQ(IdentifiantContexteDeChemin("/opt/qv/Été/QvServer"), IdentifiantContexteDeChemin("/OPT/QV/été/qvserver"));
  for (const std::string& LChemin : {std::string("/opt/qv/été/QvServer"), TLigneDeCommande::CheminExecutable()}) {
    SCOPED_TRACE(LChemin);
    const std::string LScript = "import hashlib,sys,uuid\n"
                                "p=sys.stdin.buffer.read().decode().upper().encode()\n"
                                "print('{'+str(uuid.UUID(bytes_le=hashlib.md5(p).digest())).upper()+'}',end='')\n";
    const TypeOctets LEntree(LChemin.begin(), LChemin.end());
    const TypeOctets LSortie = test::ExecuterOutil("python3 -c \"$(cat <<'FIN'\n" + LScript + "FIN\n)\"", LEntree);
    EXPECT_EQ(IdentifiantContexteDeChemin(LChemin), std::string(LSortie.begin(), LSortie.end()));
  }
}

TEST(DroitsApi, LEnsembleEstTrieSansDoublonEtCopie) {
  const TRef<IDroitsApi> L = CreerDroitsApi(TypeEnsemble<std::string>({"lire", "ecrire", "lire"}));
  TypeEnsemble<std::string> LCopie = L->Droits();
  EXPECT_EQ(LCopie, TypeEnsemble<std::string>({"ecrire", "lire"}));
}

}  // namespace
}  // namespace qv
