#include "model/basefiles/GestionNotificationsCommandesModifications.h"

#include <gtest/gtest.h>

#include "model/basefiles/DiffusionCommandesEssai_test.h"

namespace qv {
namespace {

using namespace essai_diffusion;


class DiffusionCommandes : public ::testing::Test {
protected:
  TDossierEssai FDossier{"qv_diffusion_"};
  TServeurEssai S{FDossier};
  TClientEssai C{FDossier, "client", S};

  void Changer(TCopie& ACopie, uint32_t ANumero, int32_t AAge) {
    ACopie.FTables->FEleves->Modifier(ANumero, TypeEleve{ACopie.FTables->FEleves->ArticleExistant(ANumero).Ident, AAge});
  }
};

TEST_F(DiffusionCommandes, ChaqueCommitArriveUneFoisDansLOrdre) {
  TRef<ITransactionBase> T = S.B().DebuterTransaction(false);
  const uint32_t LEleve = S.FCopie.Eleve(10);
  S.FCopie.Salle(30);
  S.FCopie.Eleve(11);
  T->Commit();
  EXPECT_EQ(C.FluxRecus(), 1u);
  // The second commit changes what the first created: played out of order it would fail.
  T = S.B().DebuterTransaction(false);
  Changer(S.FCopie, LEleve, 12);
  S.FCopie.FTables->FSalles->Supprimer(std::vector<uint32_t>{1});
  T->Commit();
  // Outside a transaction each change is a commit of its own.
  Changer(S.FCopie, LEleve, 13);
  EXPECT_EQ(C.FluxRecus(), 3u);
  const auto LAttendu = S.FCopie.Contenu();
  EXPECT_EQ(LAttendu.at("Eleves").size(), 2u);
  EXPECT_EQ(LAttendu.at("Eleves").begin()->second, 13);
  EXPECT_EQ(C.FCopie.Contenu(), LAttendu);
}

TEST_F(DiffusionCommandes, UnRollbackNEnvoieRien) {
  S.FCopie.Eleve(10);
  const auto LAvant = C.FCopie.Contenu();
  TRef<ITransactionBase> T = S.B().DebuterTransaction(false);
  S.FCopie.Eleve(20);
  S.FCopie.Salle(5);
  T->Rollback();
  EXPECT_EQ(C.FluxRecus(), 1u);
  EXPECT_EQ(C.FCopie.Contenu(), LAvant);
  EXPECT_EQ(S.FCopie.Contenu(), LAvant);
}

TEST_F(DiffusionCommandes, UnFluxMalFormeEstRefuseSansToucherLaCopie) {
  // A well-formed flow, taken on its way to the client.
  TRef<ITransactionBase> T = S.B().DebuterTransaction(false);
  S.FCopie.Eleve(10);
  S.FCopie.Salle(30);
  T->Commit();
  const TypeOctets LFlux = C.Flux().back();
  const auto LAvant = C.FCopie.Contenu();
  ASSERT_EQ(LAvant.at("Eleves").size(), 1u);
  struct Cas {
    const char* Nom;
    TypeOctets Flux;
  };
  TypeOctets LDouble = LFlux;
  LDouble.insert(LDouble.end(), LFlux.begin(), LFlux.end() - 3);  // the second copy cut short
  TypeOctets LQueue = LFlux;
  LQueue.push_back(0x43);
  TypeOctets LTaille = LFlux;
  LTaille[7] = 0x7F;  // the size of the first section, past the end
  TypeOctets LAlias = LFlux;
  LAlias[7 + 4 + 4] = 'Z';  // an alias nobody knows
  const std::vector<Cas> LCas = {
      {"coupé", TypeOctets(LFlux.begin(), LFlux.end() - 1)}, {"deux dont un coupé", LDouble}, {"octet en trop", LQueue},
      {"taille fausse", LTaille},                             {"alias inconnu", LAlias},       {"bruit", TypeOctets(40, 0xAB)},
  };
  for (const Cas& L : LCas) {
    try {
      C.FReception->SurNotificationCommandes(L.Flux, S.FInterlocuteur->GetIdentifiant());
      ADD_FAILURE() << L.Nom;
    } catch (const EReadError& E) {
      EXPECT_EQ(E.Message().rfind("Flux de commandes refusé : ", 0), 0u) << L.Nom << " " << E.Message();
    }
    EXPECT_EQ(C.FCopie.Contenu(), LAvant) << L.Nom;
    EXPECT_TRUE(C.B().LectureEcritureCommandes()->BufferCommandes().empty()) << L.Nom;
  }
  // Nothing is played from an empty flow; the good one is played again as received.
  C.FReception->SurNotificationCommandes({}, S.FInterlocuteur->GetIdentifiant());
  EXPECT_EQ(C.FCopie.Contenu(), LAvant);
}

// Told before and after each play, with whether the flow came from this side's own notifier.
class TAbonneExecutionEssai : public TAvecInterfaces<TObjetInterfacable, IAbonneExecutionCommandesSurClient> {
public:
  TAbonneExecutionEssai() : TAvecInterfaces(true) {}
  void SurAvantExecutionCommandes(bool AEstEmetteur) override { FRecus.emplace_back(AEstEmetteur ? "avant emetteur" : "avant"); }
  void SurApresExecutionCommandes(bool AEstEmetteur) override { FRecus.emplace_back(AEstEmetteur ? "apres emetteur" : "apres"); }
  TListe FRecus;
};

// The server's interlocutor names the emitter of each flow; a copy whose secondary notifier
// stands for that interlocutor plays it as the emitter's.
TEST_F(DiffusionCommandes, LEmetteurSeReconnaitASonNotifieur) {
  TRef<TAbonneExecutionEssai> LAbonne(Creer<TAbonneExecutionEssai>());
  C.Gest().GetInvocateur<IAbonneExecutionCommandesSurClient>()->Abonner(LAbonne.Get());
  struct Cas {
    const char* Nom;
    std::function<void()> Preparer;
    TListe Attendu;
  };
  const std::vector<Cas> LCas = {
      {"its notifier stands for the server", [] {}, {"avant emetteur", "apres emetteur"}},
      {"without a secondary notifier nobody is the emitter", [&] { C.B().AffecterNotifieurSecondaire(nullptr); }, {"avant", "apres"}},
  };
  for (const Cas& X : LCas) {
    SCOPED_TRACE(X.Nom);
    X.Preparer();
    LAbonne->FRecus.clear();
    S.FCopie.Eleve(10);
    EXPECT_EQ(LAbonne->FRecus, X.Attendu);
  }
  // Played as received, the flow came with the server's identifier.
  EXPECT_EQ(C.FCopie.Contenu(), S.FCopie.Contenu());
  C.B().AffecterNotifieurSecondaire(C.FImage);
  C.Gest().GetInvocateur<IAbonneExecutionCommandesSurClient>()->Desabonner(LAbonne.Get());
}

TEST_F(DiffusionCommandes, LaReceptionSeDesabonneEnPartant) {
  const auto LInvocateur = C.Gest().GetInvocateur<INotifieurCSCommandesModifications>();
  EXPECT_EQ(LInvocateur->NombreAbonnes(), 1);
  C.FCopie.FTables->DeEnregistrerObjet(std::type_index(typeid(TGestionNotificationsCommandesModifications)), true);
  EXPECT_EQ(LInvocateur->NombreAbonnes(), 0);
}

}  // namespace
}  // namespace qv
