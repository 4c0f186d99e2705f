#include "base/serveur/InstanciateurBaseServeurQV.h"

#include <gtest/gtest.h>

#include "base/serveur/BaseQVEssai_test.h"
#include "base/serveur/EmplacementsBaseQV.h"
#include "base/serveur/GestionDerniereOperationCours.h"
#include "base/serveur/InstanciateurBaseAuxiliaire.h"
#include "base/serveur/NotificationsBaseQV.h"
#include "base/serveur/ServicesEssai_test.h"
#include "base/serveur/TachesClotureAutomatique.h"
#include "base/tables/TableQV_ClientsRestOauth2.h"
#include "core/base/InformationApplicationEssai_test.h"
#include "placement/caches/CacheLiens.h"

namespace qv {
namespace {

using essai_serveur::TBaseQVEssai;

// The identity of the program that wrote the test bases.
TRef<IInformationApplication> InformationQV(TypePaysDistribution APays = FRANCE) {
  auto* L = Creer<test::TInformationApplicationEssai<>>("QvServer", PVX_QV, APays);
  L->Version = essai_serveur::ApplicationQV().VersionProduit;
  return InterfaceDe<IInformationApplication>(L);
}

// Registered in the process-wide extensions while it lives.
struct TInformationProcessus {
  TInformationProcessus() { TSingletonDictionnaireExtensions::AjouterExtensions({IInformationApplication::IID}, TRef<IInterface>(InformationQV().Get())); }
  ~TInformationProcessus() { TSingletonDictionnaireExtensions::SupprimerExtension(IInformationApplication::IID); }
};

// Every slot of every list filled by a maker that notes its name and the base's number.
class Emplacements : public ::testing::Test {
protected:
  void SetUp() override {
    const TRef<IEmplacementsBaseQV> L = EmplacementsBaseQV();
    for (const TypeListeEmplacementsBaseQV LListe : {lebServicesCommuns, lebServicesServeur, lebServicesPublication,
                                                     lebServicesAuxiliaires, lebObjetsServeur, lebObjetsAuxiliaires})
      for (const std::string_view N : EmplacementsBaseQV(LListe))
        L->Remplir(N, [this, N](const TypeContexteEmplacementBaseQV& C) {
          FFaits.emplace_back(N);
          FNumeros.push_back(C.ZurUriz.NumeroBase());
          if (C.ListeProxies) FAvecListe.emplace_back(N);
        });
  }
  void TearDown() override {
    TSingletonDictionnaireExtensions::SupprimerExtension(IEmplacementsBaseQV::IID);
  }
  std::vector<std::string> Faits(TypeListeEmplacementsBaseQV AListe) const {
    std::vector<std::string> L;
    for (const std::string& N : FFaits)
      for (const std::string_view E : EmplacementsBaseQV(AListe))
        if (N == E) L.push_back(N);
    return L;
  }
  bool Fait(std::string_view ANom) const { return std::find(FFaits.begin(), FFaits.end(), ANom) != FFaits.end(); }

  std::vector<std::string> FFaits;
  std::vector<std::string> FAvecListe;
  std::vector<int32_t> FNumeros;
};

TEST_F(Emplacements, CommonServicesInTheirOrderTestServicesOnlyWhenAllowed) {
  TBaseQVEssai LBase;
  TListeProxiesServicesInvocables LListe;
  ASSERT_EQ(EmplacementsBaseQV(lebServicesCommuns).size(), 199u);
  DeclarerServicesBaseXiQV(LListe, LBase.T(), LBase.B(), false, false);
  EXPECT_EQ(FFaits.size(), 198u);
  EXPECT_FALSE(Fait("TServiceScenarioTest"));
  EXPECT_EQ(FFaits.front(), "TServiceArchivage");
  EXPECT_EQ(FFaits[4], "TServiceParametresTemps");
  EXPECT_EQ(FFaits.back(), "TServiceInformationBase");
  EXPECT_EQ(FAvecListe.size(), 198u);
  FFaits.clear();
  DeclarerServicesBaseXiQV(LListe, LBase.T(), LBase.B(), false, true);
  EXPECT_EQ(FFaits.size(), 199u);
  EXPECT_TRUE(Fait("TServiceScenarioTest"));
  // An empty slot is skipped.
  FFaits.clear();
  EmplacementsBaseQV()->Remplir("TServiceCours", nullptr);
  DeclarerServicesBaseXiQV(LListe, LBase.T(), LBase.B(), false, false);
  EXPECT_EQ(FFaits.size(), 197u);
}

TEST_F(Emplacements, ServerServicesGetTheJournalOfInvocations) {
  essai_serveur::TDossierEssai LDossier("journal_invocations");
  TBaseQVEssai LBase;
  TListeProxiesServicesInvocables LListe;
  const std::string LDonnees = LDossier.Dossier().string() + "/";
  TInstanciateurBaseServeurQV::DeclarerServicesBaseServeurQV(LListe, LBase.T(), LBase.B(), LDonnees, false);
  EXPECT_EQ(FFaits.size(), 198u + 11u) << "the common services, then the server's but its test service";
  EXPECT_EQ(Faits(lebServicesServeur).front(), "TServicePointWeb");
  EXPECT_FALSE(Fait("TServiceTests"));
  ASSERT_NE(LListe.JournalInvocations(), nullptr);
  LListe.JournalInvocations()->JournaliserInformation("essai");
  LListe.SetJournalInvocations(nullptr);  // written out as it goes
  EXPECT_TRUE(std::filesystem::is_directory(LDossier.Dossier() / "Journaux" / "InvocationsServicesBase"));
}

// The server's instancier: what each base gets, its opening mode, and one base published.
class InstanciateurServeur : public Emplacements {
protected:
  TypeComposantsInstanciateurServeurQV Composants(TypePaysDistribution APays) {
    TypeComposantsInstanciateurServeurQV L;
    L.Application = essai_serveur::ApplicationQV();
    L.ComposantsBase.InformationApplication = InformationQV(APays);
    L.InterlocuteurPublic = InterfaceDe<IInterlocuteur>(Creer<TInterlocuteur>(0x800002, nullptr, nullptr, false));
    return L;
  }
  // A new base file under ANom read by AInstanciateur into base ANumero.
  std::pair<TBaseXi*, TZurUriz*> Ouvrir(IInstanciateurBase& AInstanciateur, int32_t ANumero, const std::string& ANom) {
    {
      TBaseQVEssai LModele;
      EXPECT_EQ(LModele.CreerBase(ANom), nullptr);
    }
    TBaseXi* LBase = nullptr;
    TZurUriz* LZurUriz = nullptr;
    AInstanciateur.CreerBase(ANumero, LBase, LZurUriz);
    TRef<IResultat> R;
    LZurUriz->LireBaseDepuisFichiers(R, ANom);
    EXPECT_EQ(essai_serveur::Texte(R), "");
    return {LBase, LZurUriz};
  }
  void Fermer(std::pair<TBaseXi*, TZurUriz*> A) { FermerBaseCopie(A.second); }

  essai_serveur::TDossierEssai FDossier{"instanciateur_serveur"};
};

TEST_F(InstanciateurServeur, ComponentsOfEachBase) {
  for (const TypePaysDistribution LPays : {FRANCE, ITALIE}) {
    FFaits.clear();
    FNumeros.clear();
    TRef<IInstanciateurBase> L(InterfaceDe<IInstanciateurBase>(Creer<TInstanciateurBaseServeurQV>(Composants(LPays))));
    TBaseXi* LBase = nullptr;
    TZurUriz* LZurUriz = nullptr;
    L->CreerBase(0, LBase, LZurUriz);
    const TDictionnaireObjetParClasse& O = LBase->ObjetsParClasse();
    EXPECT_NE(O.Get<TGestionDerniereOperationCours>(true), nullptr);
    EXPECT_NE(O.Get<TTacheClotureAutomatique>(true), nullptr);
    EXPECT_NE(O.Get<TTacheClotureAutomatiqueCopieQCM>(true), nullptr);
    EXPECT_NE(O.Get<TTacheClotureAutomatiquePeriodeNotation>(true), nullptr);
    EXPECT_EQ(O.Get<TTacheClotureAutomatiqueDeclarationAbsence>(true) != nullptr, LPays == ITALIE);
    EXPECT_NE(O.Get<TGestionSynchronisationAdministreUtilisateurServeur>(true), nullptr);
    EXPECT_TRUE(Fait("TCacheLiens"));
    EXPECT_TRUE(Fait("TNotifiantZurUrizPourGestionDernieresBasesOuvertes")) << "instance 0";
    EXPECT_FALSE(Fait("TUtilitaireScenarioTestQV"));
    std::vector<std::string> LAttendus;
    for (const std::string_view N : EmplacementsBaseQV(lebObjetsServeur)) LAttendus.emplace_back(N);
    std::erase_if(LAttendus, [](const std::string& N) {
      return N.starts_with("TTache") || N == "TGestionDerniereOperationCours" ||
             N == "TGestionSynchronisationAdministreUtilisateurServeur" || N == "TUtilitaireScenarioTestQV";
    });
    EXPECT_EQ(Faits(lebObjetsServeur), LAttendus) << "the other slots in their order";
    std::vector<TypeModeOuvertureFichier> LModes;
    static_cast<TInstanciateurBaseServeurQV*>(L.Get())->ModesOuvertureParDefaut(LModes, LZurUriz);
    EXPECT_EQ(LModes, std::vector<TypeModeOuvertureFichier>{GOF_LectureEcritureExclusive});
    FermerBaseCopie(LZurUriz);
    // Another instance number: no notifier of the last bases.
    FFaits.clear();
    L->CreerBase(3, LBase, LZurUriz);
    EXPECT_FALSE(Fait("TNotifiantZurUrizPourGestionDernieresBasesOuvertes"));
    FermerBaseCopie(LZurUriz);
  }
}

TEST_F(InstanciateurServeur, ReadingPublishesOneBaseAtATime) {
  TRef<IInstanciateurBase> L(InterfaceDe<IInstanciateurBase>(Creer<TInstanciateurBaseServeurQV>(Composants(FRANCE))));
  const auto LPremiere = Ouvrir(*L, 0, FDossier.Nom("Premiere"));
  EXPECT_EQ(L->ZurUrizPubliee(), LPremiere.second);
  // Its services: the common ones, the server's and the publication's, with the journal.
  EXPECT_EQ(Faits(lebServicesCommuns).size(), 198u);
  EXPECT_EQ(Faits(lebServicesServeur).size(), 11u);
  EXPECT_EQ(Faits(lebServicesPublication).size(), 11u);
  const TListeProxiesServicesInvocables& LProxies = LPremiere.second->Interlocuteur()->GetListeProxies();
  EXPECT_NE(LProxies.JournalInvocations(), nullptr);
  // The proxies of its notifications, on the base's client/server manager.
  const TListeProxiesServicesInvocables& LNotifications = LPremiere.first->GestInvocateursCS()->ListeProxies();
  for (const TGUID& G : {INotifieurModificationParametreBaseLibelle::IID, INotifCompactageFractionnementCS::IID,
                         INotifParametreTemps::IID, INotifIndispoRessourceCS::IID, INotifNotificationApplicative::IID})
    EXPECT_TRUE(LNotifications.ProxyRecense(G)) << G.EnChaine();
  {
    TBaseQVEssai LModele;
    EXPECT_EQ(LModele.CreerBase(FDossier.Nom("Seconde")), nullptr);
  }
  TBaseXi* LSeconde = nullptr;
  TZurUriz* LZurUrizSeconde = nullptr;
  L->CreerBase(1, LSeconde, LZurUrizSeconde);
  try {
    TRef<IResultat> R;
    LZurUrizSeconde->LireBaseDepuisFichiers(R, FDossier.Nom("Seconde"));
    ADD_FAILURE() << "a second base published";
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message(), "Impossible de publier deux bases");
  }
  FermerBaseCopie(LZurUrizSeconde);
  Fermer(LPremiere);
  EXPECT_EQ(L->ZurUrizPubliee(), nullptr);
}

// An auxiliary base: read-only, never published, only the common and auxiliary services.
TEST_F(InstanciateurServeur, AuxiliaryBases) {
  TRef<IInstanciateurBase> LServeur(InterfaceDe<IInstanciateurBase>(Creer<TInstanciateurBaseServeurQV>(Composants(FRANCE))));
  const auto LPubliee = Ouvrir(*LServeur, 0, FDossier.Nom("Publiee"));
  FFaits.clear();
  TRef<IInstanciateurBase> LAux(
      InterfaceDe<IInstanciateurBase>(Creer<TInstanciateurBaseAuxiliaire>(nullptr, InformationQV(), nullptr, nullptr, nullptr)));
  const auto LAuxiliaire = Ouvrir(*LAux, 5, FDossier.Nom("Auxiliaire"));
  EXPECT_EQ(LServeur->ZurUrizPubliee(), LPubliee.second);
  EXPECT_EQ(LAux->ZurUrizPubliee(), nullptr);
  EXPECT_EQ(LAuxiliaire.second->ModeEnVigueur(), GOF_LectureSeule);
  EXPECT_EQ(Faits(lebServicesCommuns).size(), 198u);
  EXPECT_EQ(Faits(lebServicesAuxiliaires), (std::vector<std::string>{"TServiceFichierExterne", "TServiceFichierExterneServeur"}));
  EXPECT_TRUE(Faits(lebServicesServeur).empty());
  EXPECT_FALSE(Fait("TServiceSignalementZurUrizDistante"));
  EXPECT_FALSE(Fait("TServiceGestionDoubleAuthentification"));
  EXPECT_EQ(LAuxiliaire.second->Interlocuteur()->GetListeProxies().JournalInvocations(), nullptr);
  EXPECT_FALSE(LAuxiliaire.first->GestInvocateursCS()->ListeProxies().ProxyRecense(INotifParametreTemps::IID));
  EXPECT_NE(LAuxiliaire.first->ObjetsParClasse().Get<TGestionDerniereOperationCours>(true), nullptr);
  EXPECT_NE(LAuxiliaire.first->ObjetsParClasse().Get<TCacheLiens>(true), nullptr);
  EXPECT_EQ(LAuxiliaire.first->ObjetsParClasse().Get<TTacheClotureAutomatique>(true), nullptr);
  Fermer(LAuxiliaire);
  Fermer(LPubliee);
}

TEST(BasesAuxiliaires, TeacherFilesGetOptionTwoCopiesNone) {
  struct TCas {
    bool FichierProf;
    uint32_t Options;
  };
  for (const TCas& C : {TCas{false, 0u}, TCas{true, 2u}}) {
    TRef<IInstanciateurBase> L(C.FichierProf ? InterfaceDe<IInstanciateurBase>(Creer<TInstanciateurBaseAuxiliaireFichierProf>(
                                                   nullptr, nullptr, nullptr, nullptr, nullptr))
                                             : InstanciateurBaseCopie(nullptr));
    TBaseXi* LBase = nullptr;
    TZurUriz* LZurUriz = nullptr;
    L->CreerBase(KNumeroBaseCopie, LBase, LZurUriz);
    EXPECT_EQ(LZurUriz->Options(), C.Options);
    FermerBaseCopie(LZurUriz);
  }
  FermerBaseCopie(nullptr);
}

// The copy of a filled base holds what its source holds, table by table and set by set.
TEST(BasesAuxiliaires, ACopyEqualsItsSource) {
  essai_serveur::TDossierEssai LDossier("copie_base");
  TInformationProcessus LInformation;
  TBaseQVEssai LSource;
  ASSERT_EQ(LSource.CreerBase(LDossier.Nom("Source")), nullptr);
  EXPECT_GT(essai_serveur::RemplirBase(LSource, 59, 3), 100u);
  // The clients of a retired service are dropped on reading: these are of a live one.
  TXiClientsRestOauth2& LClients = *LSource.T().Table<TXiClientsRestOauth2>();
  for (const uint32_t N : LClients.Numeros()) {
    TypeClientsRestOAuth2CP L = LClients.ArticleExistant(N);
    L.TypeClientRest = crDropBox;
    LClients.Modifier(N, &L);
  }
  TZurUrizClientServeurQV* LCopie = nullptr;
  TBaseXiQV* LBase = nullptr;
  CopierBase(LSource.B(), LCopie, LBase);
  ASSERT_NE(LCopie, nullptr);
  EXPECT_EQ(LCopie->BaseXi(), LBase);
  EXPECT_EQ(LCopie->NumeroBase(), KNumeroBaseCopie);
  const auto LAttendue = essai_serveur::Empreinte(LSource);
  EXPECT_TRUE(LAttendue == essai_serveur::Empreinte(LSource)) << "the footprint is stable";
  const auto LObtenue = essai_serveur::Empreinte(*LCopie);
  ASSERT_EQ(LObtenue.size(), LAttendue.size());
  for (const auto& [K, V] : LAttendue) EXPECT_TRUE(LObtenue.at(K) == V) << K;
  FermerBaseCopie(LCopie);
}

}  // namespace
}  // namespace qv
