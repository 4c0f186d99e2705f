#include "core/serialisation/SerialisateurParametre.h"

#include <gtest/gtest.h>

#include "core/serialisation/BinaryFormatter.h"
#include "core/serialisation/Enregistrement.h"
#include "core/serialisation/SerialisateurParametreRecord.h"
#include "core/serialisation/SerialisateurParametreTableau.h"

namespace qv {
namespace {

using TFormateur = std::unique_ptr<TBinaryFormatter, TLibererObjet>;
TRef<ISerialisateurParametre> Raw(int32_t ATaille, int32_t AAlignement = -1) {
  return TRef<ISerialisateurParametre>(Creer<TSerialisateurParametreRaw>(ATaille, AAlignement));
}

// A container of S, freed (finalised) at the end of the scope.
struct TConteneur {
  TRef<ISerialisateurParametre> S;
  TConteneurParametre* C;
  explicit TConteneur(TRef<ISerialisateurParametre> AS) : S(std::move(AS)), C(S->CreerConteneur("X")) {}
  ~TConteneur() { S->LibererConteneur(C, true); }
  template <class T>
  T& Valeur() {
    return *static_cast<T*>(C->AdresseValeur());
  }
};

TypeOctets Ecrire(TConteneur& A, bool ASurPlace = false) {
  TFormateur F(Creer<TBinaryFormatter>());
  A.S->EcrireValeur(*A.C, *F, TFSTout::Instance(), ASurPlace);
  return static_cast<TFluxMemoire&>(F->GetStream()).Octets();
}

void Lire(TConteneur& A, const TypeOctets& AOctets, bool ASurPlace = false) {
  TFluxMemoire LFlux(std::string_view(reinterpret_cast<const char*>(AOctets.data()), AOctets.size()));
  TFormateur F(Creer<TBinaryFormatter>(TEncodage::UTF8(), &LFlux, false));
  A.S->LireValeur(*A.C, *F, TFSTout::Instance(), ASurPlace);
}

TEST(SerialisateurParametre, UnRawNeTransporteQueSesOctetsUtiles) {
  TConteneur A(Raw(3));
  EXPECT_EQ(A.S->GetTaille(), 4);
  EXPECT_EQ(A.S->GetAlignement(), 3);
  A.Valeur<uint32_t>() = 0xFFFFFFFF;
  Lire(A, {1, 2, 3});
  EXPECT_EQ(A.Valeur<uint32_t>(), 0x00030201u);
  EXPECT_EQ(Ecrire(A), (TypeOctets{1, 2, 3}));
}

TEST(SerialisateurParametre, CompaciteDUnEnregistrement) {
  struct Cas {
    int32_t OffsetSecond, Taille;
    bool Compacte;
    int32_t Alignement;
  };
  for (const Cas K : {Cas{1, 5, true, 1}, Cas{4, 8, false, 4}}) {
    auto* R = Creer<TSerialisateurParametreRecord>(true);
    TRef<ISerialisateurParametre> LRef(R);
    R->Taille = K.Taille;
    R->CreerInfoChamps(2);
    R->InfoChamps[0].Serialisateur = Raw(1);
    R->InfoChamps[1].Serialisateur = Raw(4);
    R->InfoChamps[1].Offset = K.OffsetSecond;
    R->DetecterCompacite();
    EXPECT_EQ(R->Compacte, K.Compacte) << K.OffsetSecond;
    EXPECT_EQ(R->GetAlignement(), K.Alignement);
    R->CalculerOffsets();
    EXPECT_EQ(R->GetTaille(), K.Taille);
    EXPECT_EQ(R->InfoChamps[1].Offset, K.OffsetSecond);
  }
}

TEST(SerialisateurParametre, TableauxDynamiquesOuvertsEtDeTailleFixe) {
  TConteneur D(SerialisateurDepuisType(InfoType<std::vector<int32_t>>()));
  EXPECT_EQ(Ecrire(D), (TypeOctets{0, 0, 0, 0}));
  D.Valeur<std::vector<int32_t>>() = {7, 8};
  EXPECT_EQ(Ecrire(D), (TypeOctets{2, 0, 0, 0, 7, 0, 0, 0, 8, 0, 0, 0}));
  Lire(D, {0, 0, 0, 0});
  EXPECT_TRUE(D.Valeur<std::vector<int32_t>>().empty());
  for (const TypeOctets& LMauvais : {TypeOctets{0xFF, 0xFF, 0xFF, 0xFF}, TypeOctets{100, 0, 0, 0, 1, 0, 0, 0}}) {
    D.Valeur<std::vector<int32_t>>() = {1};
    try {
      Lire(D, LMauvais);
      ADD_FAILURE();
    } catch (const Exception& E) {
      EXPECT_EQ(E.Message(), "Erreur de lecture du flux");
    }
    EXPECT_TRUE(D.Valeur<std::vector<int32_t>>().empty());
  }

  auto* O2 = Creer<TSerialisateurParametreTableauOuvert>(true);
  TRef<ISerialisateurParametre> LO2(O2);
  O2->DefinirSerialisateurElements(Raw(2));
  TConteneur Ou(LO2);
  const uint16_t KValeurs[] = {5, 6, 7};
  Ou.Valeur<TypeTableauOuvert>() = {const_cast<uint16_t*>(KValeurs), 2};
  EXPECT_EQ(Ecrire(Ou), (TypeOctets{2, 0, 0, 0, 5, 0, 6, 0, 7, 0}));
  Ou.Valeur<TypeTableauOuvert>() = {};
  EXPECT_EQ(Ecrire(Ou), (TypeOctets{0xFF, 0xFF, 0xFF, 0xFF}));
  Lire(Ou, {1, 0, 0, 0, 9, 0, 8, 0});
  const auto& T = Ou.Valeur<TypeTableauOuvert>();
  ASSERT_EQ(T.TailleMoinsUn, 1);
  EXPECT_EQ(static_cast<const uint16_t*>(T.PtrValeurs)[1], 8);

  TConteneur F(SerialisateurDepuisType(InfoType<std::array<int32_t, 3>>()));
  F.Valeur<std::array<int32_t, 3>>() = {1, 2, 3};
  EXPECT_EQ(Ecrire(F), (TypeOctets{1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0}));
}

TEST(SerialisateurParametre, ObjetsEtInterfacesSurPlaceOuNon) {
  TConteneur O{TRef<ISerialisateurParametre>(Creer<TSerialisateurParametreObject>(true))};
  EXPECT_TRUE(Ecrire(O, true).empty());
  Lire(O, {}, true);
  EXPECT_EQ(O.Valeur<TObjet*>(), nullptr);

  // An interface read for a GUID the object does not support gives nil.
  TConteneur I{TRef<ISerialisateurParametre>(Creer<TSerialisateurParametreInterface>(IFSPourTrace::IID))};
  TConteneur LSource{TRef<ISerialisateurParametre>(Creer<TSerialisateurParametreInterface>(IFSTout::IID))};
  TRef<ISerialisateurParametre> LObjet = Raw(4);
  LSource.S->CopierValeur(&LObjet, LSource.C->AdresseValeur(), true);
  const TypeOctets LOctets = Ecrire(LSource);
  TConteneur LIndifferent{TRef<ISerialisateurParametre>(Creer<TSerialisateurParametreInterface>(ISerialisateurParametre::IID))};
  Lire(LIndifferent, LOctets);
  EXPECT_NE(LIndifferent.Valeur<IInterface*>(), nullptr);
  TConteneur LRefuse{TRef<ISerialisateurParametre>(Creer<TSerialisateurParametreInterface>(IAvecInfoServiceInvocable::IID))};
  Lire(LRefuse, LOctets);
  EXPECT_EQ(LRefuse.Valeur<IInterface*>(), nullptr);
}

TEST(SerialisateurParametre, Compatibilite) {
  auto Interface = [](const TGUID& G) { return TRef<ISerialisateurParametre>(Creer<TSerialisateurParametreInterface>(G)); };
  const TRef<ISerialisateurParametre> KString(Creer<TSerialisateurParametreString>(true));
  EXPECT_TRUE(Raw(4, 4)->EstCompatible(Raw(4, 4).Get()));
  EXPECT_FALSE(Raw(4, 4)->EstCompatible(KString.Get()));
  EXPECT_FALSE(Raw(4, 4)->EstCompatible(Raw(4, 1).Get()));
  EXPECT_TRUE(Interface(IFSTout::IID)->EstCompatible(Interface(IFSTout::IID).Get()));
  EXPECT_FALSE(Interface(IFSTout::IID)->EstCompatible(Interface(IFSPourTrace::IID).Get()));
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

// Arrays of arrays of … down to ANiveaux levels, written then read back.
void LireImbrication(int ANiveaux) {
  TFormateur F(Creer<TBinaryFormatter>());
  auto* LRacine = Creer<TSerialisateurParametreTableauDynamique>(true);
  TRef<ISerialisateurParametre> LRef(LRacine);
  TSerialisateurParametreTableauDynamique* LCourant = LRacine;
  std::vector<TRef<ISerialisateurParametre>> LNiveaux;
  for (int I = 1; I < ANiveaux; ++I) {
    auto* LSuivant = Creer<TSerialisateurParametreTableauDynamique>(true);
    LNiveaux.emplace_back(LSuivant);
    LCourant->Elements().Serialisateur = LNiveaux.back();
    LCourant = LSuivant;
  }
  LCourant->Elements().Serialisateur = Raw(4);
  F->EcrireInterface(LRef.Get(), TFSTout::Instance());
  F->GetStream().SetPosition(0);
  F->LireInterface(TFSTout::Instance());
}

TEST(SerialisateurParametre, UneImbricationSansFinEstRefusee) {
  EXPECT_NO_THROW(LireImbrication(10));
  EXPECT_THROW(LireImbrication(300), EReadError);
}

}  // namespace
}  // namespace qv
