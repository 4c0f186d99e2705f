// A small base for the tests and the fuzz target of the stored tables and commands: two
// client/server tables of idented articles stored under "T" and "U" (the second
// enciphered), a parameters block "PARAMBASE", a notifications block "NOTIFICATIONS", the
// command reader and writer, and the commands that its changes emit, as the emitting
// tables of a real base do.
#pragma once

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "core/serialisation/ContexteSerialisation.h"
#include "core/serialisation/Enregistrement.h"
#include "core/serialisation/Parametre.h"
#include "model/records/CommandeModification.h"
#include "model/records/LectureEcritureCommandes.h"
#include "model/records/ZudFormatter.h"

namespace qv {
namespace essai_zud {

struct TypeArticleEssai {
  uint32_t Ident = 0;
  int32_t Valeur = 0;
  std::string Nom;
  friend bool operator==(const TypeArticleEssai&, const TypeArticleEssai&) = default;
};
QV_ENREGISTREMENT(TypeArticleEssai, Ident, Valeur, Nom)

class TXiCSEssai;

// The ident index of a client/server table: idents are non-zero, unique, and never change.
class THookIdentEssai : public THookXi {
public:
  using THookXi::THookXi;
  bool AvantCreation(uint32_t, const void* A) override;
  bool AvantModification(uint32_t, const void* AActuel, const void* ANouveau) override {
    return static_cast<const TypeArticleEssai*>(AActuel)->Ident == static_cast<const TypeArticleEssai*>(ANouveau)->Ident;
  }
  TObjet* DebuterTransaction() override { return nullptr; }
  void AnnulerTransaction(TObjet*) override {}
  void ValiderTransaction(TObjet*) override {}
};

// A client/server table of TypeArticleEssai whose writes may go through a delegate.
class TXiCSEssai : public TXi<TypeArticleEssai>, public IAccesXiClientServeur {
  QV_CLASSE(TXiCSEssai, TXi<TypeArticleEssai>)
  TXiCSEssai() { AjouterHook(::qv::Creer<THookIdentEssai>(this)); }
  TCustomXi& Xi() override { return *this; }
  TClasse ClasseTable() override { return ClasseDe<TXiCSEssai>(); }
  uint32_t CompteurIdent() override { return FCompteur; }
  void SetCompteurIdent(uint32_t A) override { FCompteur = A; }
  uint32_t IdentDeArticle(const void* R) override { return static_cast<const TypeArticleEssai*>(R)->Ident; }
  void AffecterIdent(void* R, uint32_t A) override { static_cast<TypeArticleEssai*>(R)->Ident = A; }
  uint32_t NumeroDeIdent(uint32_t AIdent) override {
    if (AIdent == 0) return 0;
    for (uint32_t N : *this)
      if (Contenu(N).Ident == AIdent) return N;
    return 0;
  }
  std::vector<uint32_t> NumerosParIdent() override {
    std::vector<uint32_t> L = Numeros();
    std::sort(L.begin(), L.end(), [&](uint32_t A, uint32_t B) { return Contenu(A).Ident < Contenu(B).Ident; });
    return L;
  }
  bool ModifierArticleControle(uint32_t N, const void* R, uint32_t) override { return TCustomXi::ModifierArticle(N, R); }
  void SetDelegueModifications(IPersistanceXi* A) override { FDelegue = A; }
  IPersistanceXi* GetDelegueModifications() override { return FDelegue; }

  // The writes of the services: through the delegate when there is one.
  uint32_t Creer(const TypeArticleEssai& A) {
    TypeArticleEssai L = A;
    return FDelegue ? FDelegue->Ajouter(&L) : Ajouter(L);
  }
  void Changer(uint32_t N, const TypeArticleEssai& A) {
    TypeArticleEssai L = A;
    FDelegue ? FDelegue->Modifier(N, &L) : void(Modifier(N, L));
  }
  void Detruire(std::vector<uint32_t> N) { FDelegue ? FDelegue->Supprimer(N) : void(SupprimerArticles(N)); }

  // Ident → (valeur, nom): what two copies of a base must agree on.
  std::map<uint32_t, std::pair<int32_t, std::string>> Contenus() const {
    std::map<uint32_t, std::pair<int32_t, std::string>> L;
    for (uint32_t N : *this) L[Contenu(N).Ident] = {Contenu(N).Valeur, Contenu(N).Nom};
    return L;
  }

  IPersistanceXi* FDelegue = nullptr;
  uint32_t FCompteur = 0;
};

inline bool THookIdentEssai::AvantCreation(uint32_t, const void* A) {
  const uint32_t LIdent = static_cast<const TypeArticleEssai*>(A)->Ident;
  return LIdent != 0 && static_cast<TXiCSEssai*>(FXi)->NumeroDeIdent(LIdent) == 0;
}

class TInfosZurUrizEssai : public TAvecInterfaces<TObjetInterfacable, IInfosZurUriz> {
public:
  TInfosZurUrizEssai() : TAvecInterfaces(true) {}
  std::string InformationApplication() override { return std::string(); }
  uint8_t OctetEntete() override { return 0; }
  TypeVersion VersionBaseLue() override { return {}; }
  TypeVersion VersionBase() override { return {}; }
  TypeVersion VersionProduit() override { return {}; }
  TypeEtatsZurUriz Etats() override { return FEtats; }
  uint32_t Options() override { return 0; }
  void AjouterEtat(uint8_t A) override { FEtats |= TypeEtatsZurUriz{1} << A; }
  void RetirerEtat(uint8_t A) override { FEtats &= ~(TypeEtatsZurUriz{1} << A); }
  int32_t NumeroBase() override { return 1; }
  bool ArticlesInitiauxEnVerificationSeule() override { return false; }
  bool GetIndicateurA() override { return false; }
  bool GetIndicateurB() override { return false; }
  void SetIndicateurA(bool) override {}
  void SetIndicateurB(bool) override {}
  TypeEtatsZurUriz FEtats = 0;
};

// Where the changes of a base go: the commands serialised by its writer.
struct IEmetteurEssai {
  virtual ~IEmetteurEssai() = default;
  virtual void Emettre(TCommandeModification& ACommande) = 0;
  // A table command arriving inside a transaction is refused, as the emitting tables do.
  bool FEnTransaction = false;
};

// The stored form of TXiCSEssai, the stored record being the in-memory one; it emits "MA"
// and "SB" for every change, and can be told to refuse the conversion of one ident.
class TZudXiEssai : public TZudXi {
  QV_CLASSE(TZudXiEssai, TZudXi)
  TZudXiEssai(TRef<IInfosZurUriz> AInfos, TXiCSEssai* ATable, std::string ANom, TRef<ISessionDeTravail> ASession,
              TRef<IChiffreurBase> AChiffreur, IEmetteurEssai* AEmetteur)
      : TZudXi(std::move(AInfos), ATable, std::move(ANom), std::move(ASession), {1, 0}, 12, false, AChiffreur, AChiffreur.Get() != nullptr),
        FEmetteur(AEmetteur) {}

  TRef<ISerialisateurParametre> SerialisateurArticle(const TypeInfosArticle&) override {
    return SerialisateurDeType(InfoType<TypeArticleEssai>());
  }
  TRef<IResultat> ConvertirDepuisStocke(const void* S, void* A, uint8_t) override {
    *static_cast<TypeArticleEssai*>(A) = *static_cast<const TypeArticleEssai*>(S);
    return nullptr;
  }
  TRef<IResultat> ConvertirVersStocke(const void* A, void* S, uint8_t, uint32_t) override {
    const auto& L = *static_cast<const TypeArticleEssai*>(A);
    if (L.Ident == FIdentInconvertible) {
      TRef<IResultat> R;
      ErreurConversionSerialisation(R, "inconvertible");
      return R;
    }
    *static_cast<TypeArticleEssai*>(S) = L;
    return nullptr;
  }
  TRef<IResultat> ExecuterCommande(TCommandeModification& C) override {
    if (FEmetteur && FEmetteur->FEnTransaction) throw EExceptionTraitementCommandeSousTransaction("Base en transaction");
    return TZudXi::ExecuterCommande(C);
  }
  void ArticleCree(uint32_t N) override { Emettre<TCommandeModificationArticleElementaire>(uint8_t{0}, N); }
  void ArticleModifie(uint32_t N) override { Emettre<TCommandeModificationArticleElementaire>(uint8_t{1}, N); }
  void ArticlesSupprimes(TypeNumeros N) override { Emettre<TCommandeSuppressionArticles>(N); }

  uint32_t FIdentInconvertible = 0;

private:
  template <class C, class... A>
  void Emettre(A... AArguments) {
    if (!FEmetteur) return;
    std::unique_ptr<C, TLibererObjet> L(::qv::Creer<C>(*this, AArguments...));
    FEmetteur->Emettre(*L);
  }
  IEmetteurEssai* FEmetteur;
};

// The stored form of a table whose stored record is its in-memory record; it emits no command.
template <class T>
class TZudXiSansCommandes : public TZudXi {
public:
  TZudXiSansCommandes(TRef<IInfosZurUriz> AInfos, IAccesXiClientServeur* ATable, std::string ANom, int32_t ATailleMoyenne,
                      bool AEnregistrerOffsets)
      : TZudXi(std::move(AInfos), ATable, std::move(ANom), nullptr, {1}, ATailleMoyenne, AEnregistrerOffsets, nullptr, false) {}
  TRef<ISerialisateurParametre> SerialisateurArticle(const TypeInfosArticle&) override { return SerialisateurDeType(InfoType<T>()); }
  TRef<IResultat> ConvertirDepuisStocke(const void* S, void* A, uint8_t) override {
    *static_cast<T*>(A) = *static_cast<const T*>(S);
    return nullptr;
  }
  TRef<IResultat> ConvertirVersStocke(const void* A, void* S, uint8_t, uint32_t) override {
    *static_cast<T*>(S) = *static_cast<const T*>(A);
    return nullptr;
  }
  void ArticleCree(uint32_t) override {}
  void ArticleModifie(uint32_t) override {}
  void ArticlesSupprimes(TypeNumeros) override {}
};

// The stored base parameters: named sets of integer parameters.
class TZudParametresEssai : public TCustomZudDonneeSansContenu {
public:
  explicit TZudParametresEssai(TRef<IInfosZurUriz> AInfos) : TCustomZudDonneeSansContenu(std::move(AInfos), "PARAMBASE") {}
  TRef<IResultat> ExecuterCommande(TCommandeModification& C) override {
    auto& L = dynamic_cast<TCommandeModificationParametreBase&>(C);
    FValeurs[L.NomParametres()] = L.Valeur();
    FOrdre.push_back(L.Valeur());
    for (const std::string& N : L.Parametres().Keys()) FValeurs[L.NomParametres() + "." + N] = L.Parametres().GetInteger(N);
    ++FExecutions;
    return nullptr;
  }
  std::map<std::string, int32_t> FValeurs;
  std::vector<int32_t> FOrdre;  // the values, in the order the commands ran
  int32_t FExecutions = 0;
};

// A notifier that records what it delivers, as "service 3", "callback 7 2", "fin 7".
class TNotifieurCommandesEssai : public INotifieurCommandes {
public:
  explicit TNotifieurCommandesEssai(const TGUID& AMoi) : FMoi(AMoi) {}
  TGUID IdInterlocuteur() override { return FMoi; }
  void InvoquerService(const TGUID&, int32_t AIndice, const TypeOctets&, const TypeOctets&, int32_t) override {
    FAppels.push_back("service " + std::to_string(AIndice));
  }
  void InvoquerCallback(uint32_t AIdent, int32_t AIndice, const TypeOctets&, int32_t) override {
    FAppels.push_back("callback " + std::to_string(AIdent) + " " + std::to_string(AIndice));
  }
  void TerminerCallback(uint32_t AIdent) override { FAppels.push_back("fin " + std::to_string(AIdent)); }
  TGUID FMoi;
  std::vector<std::string> FAppels;
};

// The notifications block: executes "NO" with the notifier of its base.
class TZudNotificationsEssai : public TCustomZudDonneeSansContenu, public TNotifieurCommandesEssai {
public:
  TZudNotificationsEssai(TRef<IInfosZurUriz> AInfos, const TGUID& AMoi)
      : TCustomZudDonneeSansContenu(std::move(AInfos), "NOTIFICATIONS"), TNotifieurCommandesEssai(AMoi) {}
  TRef<IResultat> ExecuterCommande(TCommandeModification& C) override {
    dynamic_cast<TCommandeNotification&>(C).ExecuterNotification(*this);
    return nullptr;
  }
};

inline TRef<IChiffreurBase> ChiffreurEssai() {
  TRef<IChiffreurBase> L = InterfaceDe<IChiffreurBase>(::qv::Creer<TChiffreurBase>());
  // Every copy of the base shares one key.
  static const TypeInfosChiffrementBase LCles = TypeInfosChiffrementBase::Create({}, {}, true);
  L->SetInfosChiffrement(
      TypeInfosChiffrementBase::Create(LCles.GetCleAESChiffreeAEcrire(), LCles.GetVecteurInitialisationChiffreAEcrire(), false));
  return L;
}

// One copy of the base.
class TBaseEssai : public IEmetteurEssai {
public:
  explicit TBaseEssai(const TGUID& AMoi = TGUID::De("{00000000-0000-0000-0000-000000000001}"))
      : FInfosEssai(::qv::Creer<TInfosZurUrizEssai>()),
        FInfos(FInfosEssai),
        FContexte(::qv::Creer<TContexteSerialisation>()),
        FT(::qv::Creer<TXiCSEssai>()),
        FU(::qv::Creer<TXiCSEssai>()),
        FZudT(::qv::Creer<TZudXiEssai>(FInfos, FT.get(), "T", nullptr, nullptr, this)),
        FZudU(::qv::Creer<TZudXiEssai>(FInfos, FU.get(), "U", nullptr, ChiffreurEssai(), this)),
        FParametres(::qv::Creer<TZudParametresEssai>(FInfos)),
        FNotifications(::qv::Creer<TZudNotificationsEssai>(FInfos, AMoi)),
        FCommandes(::qv::Creer<TLectureEcritureCommandesModifications>(
            InterfaceDe<IListeZudFormatterClass>(::qv::Creer<TListeZudFormatterClassCommandes>()), FContexte)) {
    for (TCustomZudDonnee* D : std::initializer_list<TCustomZudDonnee*>{FZudT.get(), FZudU.get(), FParametres.get(), FNotifications.get()})
      FContexte->SetObjet(D->Nom(), D);
  }
  ~TBaseEssai() override {
    FCommandes.reset();
    FZudT.reset();
    FZudU.reset();
  }

  void Emettre(TCommandeModification& ACommande) override { FEmis.push_back(FCommandes->SerialiserCommande(ACommande)); }
  void ChangerParametre(const std::string& ANomSet, int32_t AValeur, const std::string& ANom, int32_t AParametre) {
    TRef<IParametreInteger> P = InterfaceDe<IParametreInteger>(::qv::Creer<TParametreInteger>());
    P->SetNom(ANom);
    P->SetValeur(AParametre);
    std::unique_ptr<TCommandeModificationParametreBase, TLibererObjet> C(
        ::qv::Creer<TCommandeModificationParametreBase>(*FParametres, ANomSet, AValeur, std::vector<TRef<ICustomParametre>>{P}));
    C->Executer();
    Emettre(*C);
  }
  void Notifier(int32_t AIndice, int32_t AOptions, TypeIdInterlocuteurs ADestinataires, uint32_t ACallback = 0) {
    std::unique_ptr<TCommandeNotification, TLibererObjet> C(::qv::Creer<TCommandeNotification>(
        *FNotifications, TGUID{}, AIndice, TypeOctets{1, 2}, TypeOctets{}, AOptions, std::move(ADestinataires), ACallback));
    Emettre(*C);
  }
  // The emitted commands as one stream, and forgets them.
  TypeOctets Flux() {
    TypeOctets L;
    for (const TypeCommandeSerialisee& C : FEmis) L.insert(L.end(), C.Flux.begin(), C.Flux.end());
    FEmis.clear();
    return L;
  }

  TInfosZurUrizEssai* FInfosEssai;  // held by FInfos
  TRef<IInfosZurUriz> FInfos;
  TRef<IContexteSerialisation> FContexte;
  std::unique_ptr<TXiCSEssai, TLibererObjet> FT, FU;
  std::unique_ptr<TZudXiEssai, TLibererObjet> FZudT, FZudU;
  std::unique_ptr<TZudParametresEssai, TLibererObjet> FParametres;
  std::unique_ptr<TZudNotificationsEssai, TLibererObjet> FNotifications;
  std::unique_ptr<TLectureEcritureCommandesModifications, TLibererObjet> FCommandes;
  std::vector<TypeCommandeSerialisee> FEmis;
};

}  // namespace essai_zud
}  // namespace qv
