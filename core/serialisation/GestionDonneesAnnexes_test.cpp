#include "core/serialisation/GestionDonneesAnnexes.h"

#include <gtest/gtest.h>

#include "core/base/Langues.h"

#include "core/serialisation/BinaryFormatter.h"
#include "core/serialisation/ContexteSerialisation.h"

namespace qv {
namespace {

using TFormateur = std::unique_ptr<TBinaryFormatter, TLibererObjet>;
TypeOctets Octets(IFormatter& F) { return static_cast<TFluxMemoire&>(F.GetStream()).Octets(); }

// Records what happens to it, in order.
class TTransactionTemoin : public TAvecInterfaces<TObjetInterfacable, ITransactionBackendServices> {
public:
  TTransactionTemoin(std::string& AJournal, char ANom, bool AEchoue = false)
      : TAvecInterfaces(true), FJournal(AJournal), FNom(ANom), FEchoue(AEchoue) {}
  void Debuter(IJournalInvocationsServices*) override {
    if (FEchoue) throw Exception("échec");
    FJournal += std::string("D") + FNom;
  }
  void Terminer(bool ASucces) override { FJournal += std::string(ASucces ? "T" : "F") + FNom; }

private:
  std::string& FJournal;
  char FNom;
  bool FEchoue;
};

TEST(GestionDonneesAnnexes, CompositesEtCombinaisons) {
  std::string J;
  TRef<ITransactionBackendServices> A(Creer<TTransactionTemoin>(J, 'a')), B(Creer<TTransactionTemoin>(J, 'b', true)),
      C(Creer<TTransactionTemoin>(J, 'c'));
  EXPECT_EQ(CombinerTransactionsBackendServices({nullptr, nullptr, C}).Get(), C.Get());
  EXPECT_EQ(CombinerTransactionsBackendServices({nullptr}), nullptr);
  TRef<ITransactionBackendServices> T = CombinerTransactionsBackendServices({A, B, C});
  EXPECT_THROW(T->Debuter(nullptr), Exception);
  EXPECT_EQ(J, "DaFa");  // the third starts nothing and ends nothing
  J.clear();
  TRef<ITransactionBackendServices> T2 = CombinerTransactionsBackendServices({A, C});
  T2->Debuter(nullptr);
  T2->Terminer(true);
  EXPECT_EQ(J, "DaDcTcTa");
}

TEST(GestionDonneesAnnexes, LanguesDuThreadAppelant) {
  DefinirLanguesPrefereesThread({0x040C, 0x0409});
  TRef<IGestionDonneesAnnexes> G(Creer<TGestionDonneesAnnexesPreferencesLinguistiques>());
  struct Cas {
    uint32_t Options;
    TypeOctets Attendu;
  };
  for (const Cas& K : {Cas{0, {2, 0, 0, 0, 0x0C, 4, 9, 4}}, Cas{0x10, {}}, Cas{0x30, {2, 0, 0, 0, 0x0C, 4, 9, 4}}}) {
    TFormateur F(Creer<TBinaryFormatter>());
    G->EcrireDonneesAnnexes(*F, K.Options);
    EXPECT_EQ(Octets(*F), K.Attendu) << K.Options;
  }
  TFormateur F(Creer<TBinaryFormatter>());
  G->EcrireDonneesAnnexes(*F, 0);
  F->GetStream().SetPosition(0);
  DefinirLanguesPrefereesThread({0x0407});
  TRef<ITransactionBackendServices> T = G->LireDonneesAnnexes(*F, 0);
  T->Debuter(nullptr);
  EXPECT_EQ(GetLanguesUIPrefereesThread(), (std::vector<uint16_t>{0x040C, 0x0409}));
  T->Terminer(false);
  EXPECT_EQ(GetLanguesUIPrefereesThread(), (std::vector<uint16_t>{0x0407}));
}

class TBaseTemoin : public TAvecInterfaces<TObjetInterfacable, IBaseDonneesAnnexes, IConsultationEtatModeExclusif, ISessionCourante> {
public:
  TBaseTemoin() : TAvecInterfaces(true) {}
  class TTransaction : public TAvecInterfaces<TObjetInterfacable, ITransactionBaseAnnexe> {
  public:
    explicit TTransaction(std::string& AJournal) : TAvecInterfaces(true), FJournal(AJournal) {}
    void Abandonner() override { FJournal += "abandon;"; }
    void Valider() override { FJournal += "validation;"; }
    std::string& FJournal;
  };
  bool EtatTransactionBase() override { return Etat; }
  TRef<ITransactionBaseAnnexe> DebuterTransaction(bool AGenre) override {
    Journal += AGenre ? "debut(1);" : "debut(0);";
    return TRef<ITransactionBaseAnnexe>(Creer<TTransaction>(Journal));
  }
  bool ReserverEcriture() override {
    Journal += "reserve;";
    return true;
  }
  void ViderTamponsFichier() override { Journal += "vide;"; }
  TRef<IConsultationEtatModeExclusif> EtatModeExclusif() override { return TRef<IConsultationEtatModeExclusif>(this); }
  bool GetModeExclusifServeur() override { return ExclusifServeur; }
  bool GetModeExclusifClient() override { return ExclusifClient; }
  bool GetModeExclusifClients(const TGUID&) override { return false; }
  bool GetVerrouModeExclusifServeur() override { return false; }
  bool GetVerrouModeExclusifClients(const TGUID&) override { return false; }
  bool GetVerrouModeExclusifClient() override { return false; }
  TypeActionExclusive GetActionModeExclusif() override { return AE_ChangementManuelMode; }
  bool GetModificationsValidees() override { return false; }
  TGUID GetIdInterlocuteurDemandeur() override { return {}; }
  uint32_t GetIdentUtilisateurDemandeur() override { return 0; }
  void ViderAbonnes() override {}
  TypeTableauInfosAnciensVerrous GetAnciensVerrousEnCours(TDateTime) override { return {}; }
  bool DeverrouillerNotificationsApplicatif() override { return true; }
  bool EstSessionConsultation() override { return Consultation; }

  bool Etat = false, ExclusifServeur = false, ExclusifClient = false, Consultation = false;
  std::string Journal;
};

TEST(GestionDonneesAnnexes, DonneesDeLaBaseEtControles) {
  auto* B = Creer<TBaseTemoin>();
  TRef<IBaseDonneesAnnexes> LBase(B);
  TRef<IGestionDonneesAnnexes> G(Creer<TGestionDonneesAnnexesZurUriz>(LBase, TRef<ISessionCourante>(B)));
  struct Cas {
    bool ExclusifServeur, ExclusifClient, Consultation;
    uint32_t Options;
    const char* Erreur;
  };
  const Cas KCas[] = {
      {true, true, false, 0, "Opération interdite en mode usage exclusif."},
      {true, true, false, 0x200, nullptr},
      {true, false, false, 0, "Opération interdite lorsque le serveur est en mode usage exclusif."},
      {true, false, false, 0x80, nullptr},
      {true, false, false, 0x100, nullptr},
      {false, false, true, 0, "Opération interdite en mode consultation."},
      {false, false, true, 0x10000, nullptr},
      {false, false, true, 0x10, nullptr},
  };
  for (const Cas& K : KCas) {
    B->ExclusifServeur = K.ExclusifServeur;
    B->ExclusifClient = K.ExclusifClient;
    B->Consultation = K.Consultation;
    TFormateur F(Creer<TBinaryFormatter>());
    try {
      G->EcrireDonneesAnnexes(*F, K.Options);
      EXPECT_EQ(K.Erreur, nullptr) << K.Options;
    } catch (const Exception& E) {
      ASSERT_NE(K.Erreur, nullptr) << E.Message();
      EXPECT_EQ(E.Message(), K.Erreur);
    }
  }
  B->ExclusifServeur = B->Consultation = false;
  B->Etat = true;
  TFormateur F(Creer<TBinaryFormatter>());
  G->EcrireDonneesAnnexes(*F, 0);
  G->EcrireDonneesAnnexes(*F, 0x100000);
  EXPECT_EQ(Octets(*F), (TypeOctets{1}));
  F->GetStream().SetPosition(0);
  TRef<ITransactionBackendServices> T = G->LireDonneesAnnexes(*F, 0);
  T->Debuter(nullptr);
  T->Terminer(true);  // a caller's base in a transaction: abandoned, not validated
  EXPECT_EQ(B->Journal, "reserve;debut(1);abandon;vide;");
  EXPECT_EQ(G->LireDonneesAnnexes(*F, 0x10), nullptr);
}

TEST(GestionDonneesAnnexes, UnGestionnaireLuSansEtatExclusifNeControleRien) {
  auto* B = Creer<TBaseTemoin>();
  TRef<IBaseDonneesAnnexes> LBase(B);
  TRef<IGestionDonneesAnnexes> G(Creer<TGestionDonneesAnnexesComposee>(TypeGestionsDonneesAnnexes{
      TRef<IGestionDonneesAnnexes>(Creer<TGestionDonneesAnnexesPreferencesLinguistiques>()),
      TRef<IGestionDonneesAnnexes>(Creer<TGestionDonneesAnnexesZurUriz>(LBase, nullptr))}));
  TFormateur F(Creer<TBinaryFormatter>());
  F->EcrireInterface(G.Get(), TFSTout::Instance());
  F->GetStream().SetPosition(0);
  TRef<IContexteSerialisation> C(Creer<TContexteSerialisation>());
  C->SetInterfaceContexte("ZurUriz", LBase);
  F->SetContexte(C);
  TRef<IInterface> L = F->LireInterface(TFSTout::Instance());
  auto* LComposee = dynamic_cast<TGestionDonneesAnnexesComposee*>(Interroger<IGestionDonneesAnnexes>(L).Get());
  ASSERT_TRUE(LComposee);
  ASSERT_EQ(LComposee->Gestions().size(), 2u);
  auto* LZurUriz = dynamic_cast<TGestionDonneesAnnexesZurUriz*>(LComposee->Gestions()[1].Get());
  ASSERT_TRUE(LZurUriz);
  B->ExclusifServeur = B->ExclusifClient = true;
  EXPECT_FALSE(LZurUriz->ControlesActifs(0));
}

}  // namespace
}  // namespace qv
