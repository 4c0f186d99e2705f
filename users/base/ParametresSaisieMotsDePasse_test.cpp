// The password-entry policy: defaults, numbered commands and their replay, and the stored
// layouts of every version.
#include <gtest/gtest.h>

#include "core/serialisation/DictionnaireParametres.h"
#include "users/base/BaseUTIEssai_test.h"

namespace qv {
namespace {

using namespace essai_uti;

// Records the commands the policy hands over (it may not change locally).
class TPersistanceEssai : public TAvecInterfaces<TObjetInterfacable, IPersistanceParametresBase> {
public:
  TPersistanceEssai() : TAvecInterfaces(false) {}
  struct TypeCommande {
    int32_t Numero;
    TDictionnaireParametres Parametres;
  };
  std::vector<TypeCommande> FCommandes;
  void Transmettre(int32_t AOperation, std::span<const TRef<ICustomParametre>> AParametres, bool) override {
    TypeCommande L{AOperation, {}};
    for (const TRef<ICustomParametre>& P : AParametres) L.Parametres.Add(P->GetNom(), P);
    FCommandes.push_back(std::move(L));
  }
  bool ModificationAutorisee() override { return false; }
  int32_t ValeurBase() override { return 0; }
  std::string NomFichierBase() override { return {}; }
  bool BaseChargee() override { return true; }
};

TypeOctets Forme(TParametresSaisieMotsDePasse& P) {
  TFluxMemoire LFlux;
  {
    TPtr<TBinaryFormatter> F(Creer<TBinaryFormatter>(TEncodage::UTF8(), &LFlux, false));
    P.Ecrire(*F);
  }
  return LFlux.Octets();
}

TEST(ParametresSaisieMotsDePasse, ValeursParDefaut) {
  TPtr<TParametresSaisieMotsDePasse> P(Creer<TParametresSaisieMotsDePasse>());
  EXPECT_EQ(P->GetTailleMinMotDePasse(), 8);
  EXPECT_EQ(P->GetOptionsGenerationMotDePasse().Octets()[0], 11);
  EXPECT_EQ(P->GetDureeMaximumMotDePasse(), 330);
  EXPECT_EQ(P->GetPolitiqueChangementMotDePassePerime(), PCMPP_Aucune);
  EXPECT_FALSE(P->GetActiverEnvoiCodePINParSMS());
  EXPECT_EQ(P->GetModesDoubleAuthentification().Octets()[0], 14);
  EXPECT_TRUE(P->GetAutoriserReInitialisationCodePIN());
  // The seven values as the stored form and the snapshots hold them.
  EXPECT_EQ(Forme(*P), (TypeOctets{8, 0, 0, 0, 11, 0, 0, 0, 0x4A, 1, 0, 0, 0, 0, 0, 0, 0, 14, 0, 0, 0, 1}));
  TRef<IParametresSaisieMotsDePasse> LLecture = InterfaceDe<IParametresSaisieMotsDePasse>(P.get());
  ASSERT_TRUE(LLecture);
  EXPECT_EQ(LLecture->GetDureeMaximumMotDePasse(), 330);
}

TEST(ParametresSaisieMotsDePasse, CommandesNumeroteesEtRejouees) {
  TPtr<TParametresSaisieMotsDePasse> P(Creer<TParametresSaisieMotsDePasse>());
  TPersistanceEssai LPersistance;
  P->SetPersistanceParametres(&LPersistance);
  P->SetTailleMinMotDePasse(8);
  P->SetAutoriserReInitialisationCodePIN(true);
  EXPECT_TRUE(LPersistance.FCommandes.empty());

  P->SetTailleMinMotDePasse(10);
  P->SetOptionsGenerationMotDePasse(TypeOptionsGenerationMotDePasse{OGMDP_AvecAuMoinsUnCaractereSpecial});
  P->SetDureeMaximumMotDePasse(60);
  P->SetPolitiqueChangementMotDePassePerime(PCMMP_SignalerSeulement);
  P->SetActiverEnvoiCodePINParSMS(true);
  P->SetModesDoubleAuthentification(TypeModesGestionDoubleAuthentification{MGDA_SaisieCodePIN});
  P->SetAutoriserReInitialisationCodePIN(false);
  ASSERT_EQ(LPersistance.FCommandes.size(), 7u);
  const char* KNoms[] = {"ATailleMinMotDePasse", "AOptionsGenerationMotDePasse", "ADureeMaximumMotDePasse",
                         "APolitiqueChangementMotDePassePerime", "AActiverEnvoiCodePINParSMS",
                         "AModesDoubleAuthentification", "AAutoriserReInitialisationCodePIN"};
  for (size_t I = 0; I < 7; ++I) {
    EXPECT_EQ(LPersistance.FCommandes[I].Numero, static_cast<int32_t>(I + 1));
    EXPECT_TRUE(LPersistance.FCommandes[I].Parametres.ContainsKey(KNoms[I])) << KNoms[I];
  }
  EXPECT_EQ(LPersistance.FCommandes[1].Parametres.GetCardinal("AOptionsGenerationMotDePasse"), 4u);
  EXPECT_EQ(LPersistance.FCommandes[5].Parametres.GetCardinal("AModesDoubleAuthentification"), 8u);

  TPtr<TParametresSaisieMotsDePasse> LCopie(Creer<TParametresSaisieMotsDePasse>());
  for (const auto& C : LPersistance.FCommandes) LCopie->AppliquerCommande(C.Numero, C.Parametres);
  EXPECT_EQ(Forme(*LCopie), Forme(*P));
  const TypeOctets LAvant = Forme(*LCopie);
  for (int32_t N : {0, 8}) LCopie->AppliquerCommande(N, LPersistance.FCommandes[0].Parametres);
  EXPECT_EQ(Forme(*LCopie), LAvant);
  try {
    LCopie->AppliquerCommande(3, LPersistance.FCommandes[0].Parametres);
    FAIL();
  } catch (const Exception& X) {
    EXPECT_NE(X.Message().find("Nom de paramètres inconnu"), std::string::npos) << X.Message();
  }
  P->SetPersistanceParametres(nullptr);
}

TEST(ParametresSaisieMotsDePasse, FormesStockeesSelonLaVersion) {
  struct TypeCas {
    const char* Nom;
    TypeVersion Version;
    std::function<void(TEcrivainBrut&)> Ecrire;
    TypeOctets Attendu;  // the seven values after reading, in their written form
  };
  const std::vector<TypeCas> KCas = {
      {"5.0.1: options ajoutées, taille relevée", TypeVersion::Create({5, 0, 1}),
       [](TEcrivainBrut& L) { L.U32(4).U32(0); },
       {8, 0, 0, 0, 11, 0, 0, 0, 0x4A, 1, 0, 0, 0, 0, 0, 0, 0, 14, 0, 0, 0, 1}},
      {"6.0.1: taille 4 lue 8, options gardées", TypeVersion::Create({6, 0, 1}),
       [](TEcrivainBrut& L) { L.U32(4).U32(2).U32(100).U8(1); },
       {8, 0, 0, 0, 2, 0, 0, 0, 100, 0, 0, 0, 0, 0, 0, 0, 0, 14, 0, 0, 0, 1}},
      {"8.0.0: « pas encore choisi » devient le défaut", TypeVersion::Create({8, 0, 0}),
       [](TEcrivainBrut& L) { L.U32(9).U32(3).U32(200).U8(0).U8(1).U32(1); },
       {9, 0, 0, 0, 3, 0, 0, 0, 200, 0, 0, 0, 0, 0, 0, 0, 1, 14, 0, 0, 0, 1}},
      {"8.0.6", TypeVersion::Create({8, 0, 6}),
       [](TEcrivainBrut& L) { L.U32(12).U32(1).U32(30).U32(2).U8(1).U32(6); },
       {12, 0, 0, 0, 1, 0, 0, 0, 30, 0, 0, 0, 2, 0, 0, 0, 1, 6, 0, 0, 0, 1}},
      {"8.0.7: les sept valeurs", TypeVersion::Create({8, 0, 7}),
       [](TEcrivainBrut& L) { L.U32(12).U32(1).U32(30).U32(2).U8(1).U32(6).U8(0); },
       {12, 0, 0, 0, 1, 0, 0, 0, 30, 0, 0, 0, 2, 0, 0, 0, 1, 6, 0, 0, 0, 0}},
      {"8.0.7: valeurs hors type", TypeVersion::Create({8, 0, 8}),
       [](TEcrivainBrut& L) { L.U32(12).U32(0xFF).U32(30).U32(9).U8(1).U32(0x40).U8(1); },
       {12, 0, 0, 0, 11, 0, 0, 0, 30, 0, 0, 0, 0, 0, 0, 0, 1, 14, 0, 0, 0, 1}},
  };
  for (const TypeCas& C : KCas) {
    SCOPED_TRACE(C.Nom);
    TPtr<TParametresSaisieMotsDePasse> P(Creer<TParametresSaisieMotsDePasse>());
    TPtr<TZudParametresSaisieMotsDePasse> Z(Creer<TZudParametresSaisieMotsDePasse>(nullptr, P.get()));
    TEcrivainBrut L;
    C.Ecrire(L);
    TFluxMemoire LFlux(std::string_view(reinterpret_cast<const char*>(L.Octets().data()), L.Octets().size()));
    TPtr<TBinaryFormatter> F(Creer<TBinaryFormatter>(TEncodage::UTF8(), &LFlux, false));
    Z->LireSelonVersion(*F, C.Version, C.Version);
    EXPECT_EQ(LFlux.Position(), static_cast<int64_t>(L.Octets().size()));
    EXPECT_EQ(Forme(*P), C.Attendu);
  }
}

TEST(ParametresSaisieMotsDePasse, FormeTronqueeRefusee) {
  TPtr<TParametresSaisieMotsDePasse> P(Creer<TParametresSaisieMotsDePasse>());
  TPtr<TZudParametresSaisieMotsDePasse> Z(Creer<TZudParametresSaisieMotsDePasse>(nullptr, P.get()));
  TEcrivainBrut L;
  L.U32(12).U32(1);
  TFluxMemoire LFlux(std::string_view(reinterpret_cast<const char*>(L.Octets().data()), L.Octets().size()));
  TPtr<TBinaryFormatter> F(Creer<TBinaryFormatter>(TEncodage::UTF8(), &LFlux, false));
  EXPECT_ANY_THROW(Z->LireSelonVersion(*F, KVersionUTI, KVersionUTI));
}

}  // namespace
}  // namespace qv
