#include "core/serialisation/ObjetSerialisable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/base/Exceptions.h"
#include "core/serialisation/BinaryFormatter.h"
#include "core/serialisation/Resultat.h"

namespace qv {
namespace {

std::vector<std::string> GAppels;

std::string NomForme(TypeClasseFormatSerialisation AFormat) {
  if (AFormat == TFSTout::Instance()) return "Tout";
  if (AFormat == TFSPourTrace::Instance()) return "PourTrace";
  if (AFormat == TFSSerialisationGeneriqueV1::Instance()) return "GeneriqueV1";
  if (AFormat == TFSSerialisationGeneriqueV1SousParametre::Instance()) return "SousParametre";
  return "Elements";
}

// Implements IFSTout and IFSSerialisationGeneriqueV1 only, and notes which of its
// operations ran with which form.
class TTemoin : public TAvecInterfaces<TObjetSerialisable, IFSSerialisationGeneriqueV1> {
  QV_CLASSE_SERIALISABLE(TTemoin, TObjetSerialisable)
  explicit TTemoin(bool AAutoLiberation = true) : TAvecInterfaces(AAutoLiberation) {}
  void Serialiser(IFormatter& F, TypeClasseFormatSerialisation AFormat) override {
    GAppels.push_back("Tout/" + NomForme(AFormat));
    F.EcrireInteger(Valeur);
  }
  void Deserialiser(IFormatter& F, TypeClasseFormatSerialisation AFormat) override {
    GAppels.push_back("lire Tout/" + NomForme(AFormat));
    Valeur = F.LireInteger();
  }
  void SerialiserGeneriqueV1(IFormatter&, TypeClasseFormatSerialisation AFormat) override {
    GAppels.push_back("GeneriqueV1/" + NomForme(AFormat));
  }
  void DeserialiserGeneriqueV1(IFormatter&, TypeClasseFormatSerialisation AFormat) override {
    GAppels.push_back("lire GeneriqueV1/" + NomForme(AFormat));
  }
  int32_t Valeur = 0;
};
QV_DECLARER_CLASSES_SERIALISABLES(TTemoin);

class ObjetSerialisable : public testing::Test {
protected:
  void SetUp() override { GAppels.clear(); }
  std::unique_ptr<TBinaryFormatter, TLibererObjet> F{Creer<TBinaryFormatter>()};
  std::string Octets() { return static_cast<TFluxMemoire&>(F->GetStream()).EnChaine(); }
};

TEST_F(ObjetSerialisable, ChaqueFormeRetombeSurSonParentEnTransmettantLaFormeDemandee) {
  TRef<IInterface> T = EnInterface(Creer<TTemoin>());
  const std::vector<TypeClasseFormatSerialisation> LFormes = {
      TFSTout::Instance(), TFSPourTrace::Instance(), TFSSerialisationGeneriqueV1::Instance(),
      TFSSerialisationGeneriqueV1SousParametre::Instance(), TFSElements::Instance()};
  for (TypeClasseFormatSerialisation LForme : LFormes) LForme->Serialiser(T.Get(), *F);
  TFluxMemoire LFlux(Octets());
  std::unique_ptr<TBinaryFormatter, TLibererObjet> L(Creer<TBinaryFormatter>(TEncodage::UTF8(), &LFlux, false));
  for (TypeClasseFormatSerialisation LForme : LFormes) LForme->Deserialiser(T.Get(), *L);
  EXPECT_EQ(GAppels, (std::vector<std::string>{"Tout/Tout", "Tout/PourTrace", "GeneriqueV1/GeneriqueV1",
                                               "GeneriqueV1/SousParametre", "Tout/Elements", "lire Tout/Tout",
                                               "lire GeneriqueV1/GeneriqueV1", "lire GeneriqueV1/SousParametre",
                                               "lire Tout/Elements"}));
  F->GetStream().SetTaille(0);

  // An object without IFSTout is neither written nor read.
  TRef<IInterface> LSansForme = EnInterface(Creer<TContexteSerialisation>());
  TFSTout::Instance()->Serialiser(LSansForme.Get(), *F);
  EXPECT_TRUE(Octets().empty());
}

TEST_F(ObjetSerialisable, UnObjetVoyageParLeNomDeSaClasse) {
  auto* T = Creer<TTemoin>(false);
  T->Valeur = 42;
  F->EcrireObjet(T, TFSTout::Instance());
  F->EcrireObjet(nullptr, TFSTout::Instance());
  TObjet::Liberer(T);
  EXPECT_EQ(Octets(), std::string("\x07\0\0\0TTEMOIN\x2A\0\0\0\x03\0\0\0NIL", 22));

  TFluxMemoire LFlux(Octets());
  std::unique_ptr<TBinaryFormatter, TLibererObjet> L(Creer<TBinaryFormatter>(TEncodage::UTF8(), &LFlux, false));
  TObjet* LLu = L->LireObjet(TFSTout::Instance());
  ASSERT_NE(dynamic_cast<TTemoin*>(LLu), nullptr);
  EXPECT_EQ(static_cast<TTemoin*>(LLu)->Valeur, 42);
  TObjet::Liberer(LLu);
  EXPECT_EQ(L->LireInterface(TFSTout::Instance()), nullptr);
}

TEST_F(ObjetSerialisable, UneClasseNonAttendueNEstPasCreee) {
  TRef<IInterface> T = EnInterface(Creer<TTemoin>());
  F->EcrireInterface(T.Get(), TFSTout::Instance());
  GAppels.clear();
  TFluxMemoire LFlux(Octets());
  std::unique_ptr<TBinaryFormatter, TLibererObjet> L(Creer<TBinaryFormatter>(TEncodage::UTF8(), &LFlux, false));
  try {
    L->LireInterface(TFSTout::Instance(), &TResultat::ClasseStatique());
    FAIL();
  } catch (const EReadError& E) {
    EXPECT_EQ(E.Message(), "Le type TTEMOIN n'est pas du genre attendu (TResultat)");
  }
  EXPECT_TRUE(GAppels.empty());
}

TEST_F(ObjetSerialisable, ErreursDeLecture) {
  struct TCas {
    std::string Octets;
    std::string Message;
  };
  const std::vector<TCas> LCas = {
      {std::string("\x04\0\0\0RIEN", 8), "Les méta-informations de nom \"RIEN\" sont incomplètes ou manquantes."},
      // A declared interface, not a class: no instanciator.
      {std::string("\x07\0\0\0IFSTout", 11), "Pas d'instanciateur pour les méta-informations de nom IFSTout"},
  };
  for (const TCas& C : LCas) {
    TFluxMemoire LFlux(C.Octets);
    std::unique_ptr<TBinaryFormatter, TLibererObjet> L(Creer<TBinaryFormatter>(TEncodage::UTF8(), &LFlux, false));
    try {
      L->LireInterface(TFSTout::Instance());
      ADD_FAILURE() << C.Message;
    } catch (const Exception& E) {
      EXPECT_EQ(E.Message(), C.Message);
    }
  }
  TFluxMemoire LFlux(std::string("\x07\0\0\0IFSTout", 11));
  std::unique_ptr<TBinaryFormatter, TLibererObjet> L(Creer<TBinaryFormatter>(TEncodage::UTF8(), &LFlux, false));
  try {
    L->LireClasse();
    FAIL();
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message(), "Le type IFSTout n'est pas une classe");
  }
}

TEST_F(ObjetSerialisable, LesClassesSEcriventParLeurNom) {
  F->EcrireClasse(ClasseDe<TTemoin>());
  F->EcrireClasse(nullptr);
  TFluxMemoire LFlux(Octets());
  std::unique_ptr<TBinaryFormatter, TLibererObjet> L(Creer<TBinaryFormatter>(TEncodage::UTF8(), &LFlux, false));
  EXPECT_EQ(L->LireClasse(), ClasseDe<TTemoin>());
  EXPECT_EQ(L->LireClasse(), nullptr);
}

}  // namespace
}  // namespace qv
