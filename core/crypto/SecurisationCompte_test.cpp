#include "core/crypto/SecurisationCompte.h"

#include <gtest/gtest.h>

#include "core/crypto/Chiffreur.h"
#include "core/crypto/ChiffreurBase.h"
#include "core/base/Encodage.h"
#include "core/base/Flux.h"
#include "core/serialisation/BinaryFormatter.h"

namespace qv {
namespace {

TEST(SecurisationCompte, EmailIsHiddenBeforeTheAt) {
  const std::pair<std::string_view, std::string_view> LCas[] = {
      {"jean.dupont@exemple.fr", "je***@exemple.fr"},
      {"j@exemple.fr", "j***@exemple.fr"},
      {"éloïse@exemple.fr", "él***@exemple.fr"},
      {"@exemple.fr", "***@exemple.fr"},
      {"sans-arobase", ""},
  };
  for (const auto& [LEmail, LAttendu] : LCas) {
    TypeInfosSecurisationCompte L;
    L.FEmailOcculte = "avant";
    L.AffecterEmail(LEmail);
    EXPECT_EQ(L.FEmailOcculte, LAttendu) << LEmail;
  }
}

TEST(SecurisationCompte, RecordsAndActions) {
  const TypeInfosSecurisationCompte L = TypeInfosSecurisationCompte::Create(TypeMotDePasseChiffre::Create("ID-42"));
  EXPECT_TRUE(L.FAvecEnregistrementSource);
  EXPECT_EQ(L.FIdentifiantSysteme.EnClair(), "ID-42");
  EXPECT_EQ(L.FJetonReconnexionDoubleAuth.EnClair(), "");
  EXPECT_FALSE(L.AuMoinsUneActionEstNecessaire());

  const auto LMode = TypeInfosSecurisationCompte::CreatePourAffectationMode(MGDA_NotificationSeulement);
  EXPECT_FALSE(LMode.FAvecEnregistrementSource);
  EXPECT_TRUE(LMode.ActionAFaire(AIHMSC_ChoixStrategie));
  EXPECT_EQ(LMode.GetModeChoisi(), MGDA_NotificationSeulement);

  EXPECT_FALSE(TypeInfosSecurisationCompte::CreatePourAffectationCodePin(TypeMotDePasseChiffre::Create("123"))
                   .AuMoinsUneActionEstNecessaire());
  const auto LPin = TypeInfosSecurisationCompte::CreatePourAffectationCodePin(TypeMotDePasseChiffre::Create("1234"));
  EXPECT_TRUE(LPin.ActionAFaire(AIHMSC_ChoixCodePIZudSource));
  EXPECT_EQ(LPin.GetCodePIN().EnClair(), "1234");

  TypeInfosSecurisationCompte LLibelle = L;
  LLibelle.AffecterLibelleSaisi(TypeMotDePasseChiffre::Create("  "));
  EXPECT_EQ(LLibelle.FLibelleSaisi.EnClair(), "");
  LLibelle.AffecterLibelleSaisi(TypeMotDePasseChiffre::Create("Mon poste"));
  EXPECT_EQ(LLibelle.FLibelleSaisi.EnClair(), "Mon poste");

  auto LSource = TypeIdentifiantsSourceConnexion::Create(GSC_Navigateur, TypeMotDePasseChiffre::Create("id"), {},
                                                          TypeMotDePasseChiffre::Create("nom"));
  LSource.AffecterJetonReconnexionDoubleAuth(TypeMotDePasseChiffre::Create("jeton"));
  LSource.SupprimerJetonReconnexionDoubleAuth();
  EXPECT_EQ(LSource.FJetonReconnexionDoubleAuth.EnClair(), "");

  EXPECT_EQ(LibelleGenreSourceConnexion(GSC_ClientLourd), "Logiciel Client");
  EXPECT_EQ(LibelleGenreSourceConnexion(GSC_Navigateur), "Navigateur");
  EXPECT_EQ(LibelleGenreSourceConnexion(static_cast<TypeGenreSourceConnexion>(9)), "");
  EXPECT_EQ(TMethodesModesGestionDoubleAuthentification::CardinalEnEnsemble(255),
            TypeModesGestionDoubleAuthentification::Tout());
}

class GestionDoubleAuthentification : public ::testing::Test {
protected:
  TRef<IChiffreur> FChiffreur = TChiffreurAES128::Create("clé des utilisateurs", KModeCBC);
  TypeChaineChiffree Pin(std::string_view A) { return TypeChaineChiffree::Create(A, FChiffreur); }
};

TEST_F(GestionDoubleAuthentification, PinCodesAreFingerprintedWithAFreshRandom) {
  TypeGestionDoubleAuthentification L;
  L.Initialiser();
  L.AffecterCodePIN(Pin("123"), FChiffreur, true);
  EXPECT_EQ(L.Mode, MGDA_PasEncoreChoisi);
  EXPECT_TRUE(L.EmpreinteCodePIN.IsEmpty());
  EXPECT_FALSE(L.VerifierCodePIN(Pin("123"), FChiffreur));

  L.AffecterCodePIN(Pin("1234"), FChiffreur, true);
  EXPECT_EQ(L.Mode, MGDA_SaisieCodePIN);
  EXPECT_TRUE(L.Temporaire_);
  const std::string LAlea1 = L.Alea_.Valeur(FChiffreur), LEmpreinte1 = L.EmpreinteCodePIN.Valeur(FChiffreur);
  EXPECT_EQ(LAlea1.size(), 20u);
  EXPECT_TRUE(L.VerifierCodePIN(Pin("1234"), FChiffreur));
  EXPECT_FALSE(L.VerifierCodePIN(Pin("1235"), FChiffreur));

  L.AffecterCodePIN(Pin("1234"), FChiffreur, false);
  EXPECT_NE(L.Alea_.Valeur(FChiffreur), LAlea1);
  EXPECT_NE(L.EmpreinteCodePIN.Valeur(FChiffreur), LEmpreinte1);
  EXPECT_TRUE(L.VerifierCodePIN(Pin("1234"), FChiffreur));

  L.EffacerCodePIN();
  EXPECT_EQ(L.Mode, MGDA_SaisieCodePIN);
  EXPECT_FALSE(L.VerifierCodePIN(Pin("1234"), FChiffreur));

  for (int I = 0; I < 20; ++I) {
    const std::string LCode = GenererCodePIN();
    ASSERT_EQ(LCode.size(), 6u);
    EXPECT_EQ(LCode.find_first_not_of("0123456789"), std::string::npos) << LCode;
  }
}

using TFormateur = std::unique_ptr<TBinaryFormatter, TLibererObjet>;

template <class F>
auto Relire(const std::string& AOctets, F ALire) {
  TFluxMemoire LFlux{std::string_view(AOctets)};
  TFormateur LFormateur{Creer<TBinaryFormatter>(TEncodage::UTF8(), &LFlux, false)};
  return ALire(*LFormateur);
}

TEST_F(GestionDoubleAuthentification, StoredFormsBothWays) {
  TRef<IChiffreurBase> LBase = Creer<TChiffreurBase>();
  const TypeInfosChiffrementBase LNouvelles = TypeInfosChiffrementBase::Create({}, {}, true);
  LBase->SetInfosChiffrement(TypeInfosChiffrementBase::Create(LNouvelles.GetCleAESChiffreeAEcrire(),
                                                              LNouvelles.GetVecteurInitialisationChiffreAEcrire(), false));
  const TRef<IChiffreur> LChiffreur = LBase->GetChiffreur(KGenreChiffreurEcriture);
  TypeGestionDoubleAuthentification L;
  L.AffecterCodePIN(TypeChaineChiffree::Create("987654", LChiffreur), LChiffreur, true);
  L.DateModif_ = 45123.25;

  TFormateur LEcriture{Creer<TBinaryFormatter>()};
  TypeZudGestionDoubleAuthentification::Depuis(L, LBase).Ecrire(*LEcriture);
  const std::string LOctets = static_cast<TFluxMemoire&>(LEcriture->GetStream()).EnChaine();
  const TypeGestionDoubleAuthentification LRelu =
      Relire(LOctets, [](IFormatter& F) { return TypeZudGestionDoubleAuthentification::Lire(F); }).Deserialiser(LBase);
  EXPECT_EQ(LRelu.Mode, MGDA_SaisieCodePIN);
  EXPECT_TRUE(LRelu.Temporaire_);
  EXPECT_EQ(LRelu.DateModif_, 45123.25);
  EXPECT_TRUE(LRelu.VerifierCodePIN(TypeChaineChiffree::Create("987654", LChiffreur), LChiffreur));
  EXPECT_THROW(Relire(LOctets.substr(0, LOctets.size() - 1),
                      [](IFormatter& F) { return TypeZudGestionDoubleAuthentification::Lire(F); }),
               EReadError);

  // The earlier form: no Temporaire, and a mode byte out of range reads as not chosen.
  TFormateur LAncien{Creer<TBinaryFormatter>()};
  LAncien->EcrireByte(7);
  TypeZudChaineChiffree{}.Ecrire(*LAncien);
  TypeZudChaineChiffree{}.Ecrire(*LAncien);
  LAncien->EcrireDateTime(1.5);
  const TypeGestionDoubleAuthentification LAvant =
      Relire(static_cast<TFluxMemoire&>(LAncien->GetStream()).EnChaine(), [](IFormatter& F) {
        return TypeZudGestionDoubleAuthentificationAvantPINTemporaire::Lire(F);
      }).Deserialiser(LBase);
  EXPECT_FALSE(LAvant.Temporaire_);
  EXPECT_EQ(LAvant.Mode, MGDA_PasEncoreChoisi);
  EXPECT_EQ(LAvant.DateModif_, 1.5);
}

}  // namespace
}  // namespace qv
