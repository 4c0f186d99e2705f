// Modification commands: the unit of change of a persistent base. Each creation,
// modification or deletion of articles ("MA", "SB"), change of base parameters ("MP") and
// notification ("NO") becomes one command, serialised at once into its wire form, appended
// to the base file and broadcast; every receiver decodes it and executes it on the stored
// data block it names. Only the two-letter alias of a command class travels.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/base/Ensemble.h"
#include "core/serialisation/DictionnaireParametres.h"
#include "model/records/ZudDonnee.h"

namespace qv {

enum TypeActionCommandeSerialisee : uint8_t { ACS_EcritureDansFichier, ACS_DiffusionClient };
using TypeActionsCommandeSerialisee = TEnsemble<TypeActionCommandeSerialisee, ACS_DiffusionClient>;

// The hand-over form of one command: its bytes and where they go.
struct TypeCommandeSerialisee {
  TypeOctets Flux;
  TypeActionsCommandeSerialisee Actions;
};

using TypeCommandesSerialisees = std::vector<TypeCommandeSerialisee>;

// Appends committed commands to the base file and makes them durable before answering.
struct IEcrivainDirectCommandesModifications : IInterface {
  QV_INTERFACE("{A30BC8AC-A28C-4B1B-BB95-34902E57C235}");
  virtual void CommitCommandes(const TypeCommandesSerialisees& ACommandes) = 0;
};

// Hands committed commands to the clients of the base. It empties the Flux of every command
// of ACommandes (their Actions stay), so the file must have been written before.
struct INotifiantCommandesModifications : IInterface {
  QV_INTERFACE("{F87C5643-2F09-4680-826A-ECAB7156BD90}");
  virtual void DiffuserCommandes(TypeCommandesSerialisees& ACommandes, const TGUID& AIdProxiesSource) = 0;
};

// A table command arrived while the base is inside a transaction.
QV_DECLARER_EXCEPTION(EExceptionTraitementCommandeSousTransaction, Exception);

struct IFSFichierCommandes : IInterface {
  QV_INTERFACE("{E51EC6ED-CE6D-45E1-9BF0-190A8A093CF9}");
  virtual void EcrireContenu(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) = 0;
  virtual void LireContenu(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) = 0;
};

// The form of commands in a stream: commands write and read themselves
// (IFSFichierCommandes), any other object as a whole.
class TFSFichierCommandes : public TFormeSerialisation<TFSFichierCommandes, TFSTout, IFSFichierCommandes,
                                                       &IFSFichierCommandes::EcrireContenu, &IFSFichierCommandes::LireContenu> {};

// On the meta-information of a command class: the meta-information of its alias.
struct IAvecAliasCommande : IInterface {
  QV_INTERFACE("{F820CAB7-61CB-4359-88EE-9530DA93E395}");
  virtual TRef<IMetaInfo> MetaInfoAlias() = 0;
};
// On the meta-information of an alias: the meta-information of the real class.
struct IAliasCommande : IInterface {
  QV_INTERFACE("{DD33E7A4-1156-4ADD-8829-CD02BA0ED3C7}");
  virtual TRef<IMetaInfo> MetaInfoReelle() = 0;
};

class TDelegueAvecAliasCommande : public TAvecInterfaces<TObjetInterfacable, IAvecAliasCommande> {
public:
  explicit TDelegueAvecAliasCommande(TRef<IMetaInfo> AAlias) : TAvecInterfaces(true), FAlias(std::move(AAlias)) {}
  TRef<IMetaInfo> MetaInfoAlias() override { return FAlias; }

private:
  TRef<IMetaInfo> FAlias;
};

// Resolves the real class by name on each call, so that it holds no reference back.
class TDelegueAliasCommande : public TAvecInterfaces<TObjetInterfacable, IAliasCommande> {
public:
  explicit TDelegueAliasCommande(std::string ANomReel) : TAvecInterfaces(true), FNomReel(std::move(ANomReel)) {}
  TRef<IMetaInfo> MetaInfoReelle() override { return TSingletonMetaInfo::GetMetaInfoParNom(FNomReel); }

private:
  std::string FNomReel;
};

class TCommandeModification : public TAvecInterfaces<TObjetSerialisable, IFSFichierCommandes> {
  QV_CLASSE_SERIALISABLE(TCommandeModification, TObjetSerialisable)
  // Commands belong to whoever made or read them.
  explicit TCommandeModification(bool = false) : TAvecInterfaces(false) {}
  TCommandeModification(TCustomZudDonnee* AZudDonnee, TypeActionsCommandeSerialisee AActions)
      : TAvecInterfaces(false), FZudDonnee(AZudDonnee), FActions(AActions) {}

  TCustomZudDonnee* ZudDonnee() const { return FZudDonnee; }
  TypeActionsCommandeSerialisee Actions() const { return FActions; }

  void EcrireContenu(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void LireContenu(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) override;
  // Nil for success.
  TRef<IResultat> Executer();

  // Attaches the alias of T (T::KNomAlias, T::KGuidAlias) to its meta-information, once.
  template <class T>
  static void CompleterMetaInfoClasse(IMetaInfoClasse& AMetaInfo) {
    if constexpr (requires { T::KNomAlias; }) {
      if (Interroger<IAvecAliasCommande>(&AMetaInfo)) return;
      TRef<IMetaInfo> LAlias = TSingletonMetaInfo::GetMetaInfo(TGUID::De(T::KGuidAlias), T::KNomAlias);
      AjouterExtensionNeuve(AMetaInfo, IAvecAliasCommande::IID, Creer<TDelegueAvecAliasCommande>(LAlias));
      AjouterExtensionNeuve(*LAlias, IAliasCommande::IID, Creer<TDelegueAliasCommande>(AMetaInfo.GetNom()));
    }
  }

protected:
  // The data block of the stream's context under ANom.
  static TCustomZudDonnee* DonneeDeContexte(IFormatter& AFormateur, const std::string& ANom);
  static int64_t OctetsRestants(IFormatter& AFormateur);
  TCustomZudDonnee* FZudDonnee = nullptr;

private:
  TypeActionsCommandeSerialisee FActions;
};

class TCommandeModificationArticle : public TCommandeModification {
  QV_CLASSE_SERIALISABLE(TCommandeModificationArticle, TCommandeModification)
  using TCommandeModification::TCommandeModification;
  virtual TRef<IResultat> AppliquerSurTable(TZudXi& ATable) = 0;
};

// One article inside an "MA" command: its ident and its stored record.
class TArticleZudXiSerialise : public TAvecInterfaces<TObjetSerialisable, IFSFichierCommandes> {
  QV_CLASSE(TArticleZudXiSerialise, TObjetSerialisable)
  // A non-zero number fills the record and ident from that article of the table.
  TArticleZudXiSerialise(TZudXi& ATable, uint32_t ANumero);
  ~TArticleZudXiSerialise() override;

  uint32_t Ident = 0;
  TConteneurParametre& Conteneur() const { return *FConteneur; }
  void Serialiser(IFormatter& F, TypeClasseFormatSerialisation AFormat) override { EcrireContenu(F, AFormat); }
  void Deserialiser(IFormatter& F, TypeClasseFormatSerialisation AFormat) override { LireContenu(F, AFormat); }
  void EcrireContenu(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void LireContenu(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) override;

private:
  TZudXi& FTable;
  TConteneurParametre* FConteneur;
};

class TCommandeModificationArticleElementaire : public TCommandeModificationArticle {
  QV_CLASSE_SERIALISABLE(TCommandeModificationArticleElementaire, TCommandeModificationArticle)
  static constexpr const char* KNomAlias = "MA";
  static constexpr const char* KGuidAlias = "{51FE3DCF-49BA-482C-843B-55AB0950D83A}";
  explicit TCommandeModificationArticleElementaire(bool = false);
  // ANature: 0 creation, 1 modification.
  TCommandeModificationArticleElementaire(TZudXi& ATable, uint8_t ANature, uint32_t ANumero);
  ~TCommandeModificationArticleElementaire() override;

  uint8_t NatureModification() const { return FNatureModification; }
  // The carried article, decoded on first use when the command was read.
  TArticleZudXiSerialise& Article();
  void EcrireContenu(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void LireContenu(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) override;
  TRef<IResultat> AppliquerSurTable(TZudXi& ATable) override;

private:
  TZudXi& Table() const;
  uint8_t FNatureModification = 0;
  std::unique_ptr<TArticleZudXiSerialise, TLibererObjet> FArticle;
  std::unique_ptr<TFluxMemoire, TLibererObjet> FFluxLu;
  std::unique_ptr<TBinaryFormatter, TLibererObjet> FFormateurLu;
  TypeClasseFormatSerialisation FFormatLu = nullptr;
};

class TCommandeSuppressionArticles : public TCommandeModificationArticle {
  QV_CLASSE_SERIALISABLE(TCommandeSuppressionArticles, TCommandeModificationArticle)
  static constexpr const char* KNomAlias = "SB";
  static constexpr const char* KGuidAlias = "{69DECF60-36C0-41A3-B2EF-A677B394C15C}";
  explicit TCommandeSuppressionArticles(bool = false);
  TCommandeSuppressionArticles(TZudXi& ATable, TypeNumeros ANumeros);

  const std::vector<uint32_t>& Numeros() const { return FNumeros; }
  void EcrireContenu(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void LireContenu(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) override;
  TRef<IResultat> AppliquerSurTable(TZudXi& ATable) override;

private:
  std::vector<uint32_t> FNumeros;
};

class TCommandeModificationParametreBase : public TCommandeModification {
  QV_CLASSE_SERIALISABLE(TCommandeModificationParametreBase, TCommandeModification)
  static constexpr const char* KNomAlias = "MP";
  static constexpr const char* KGuidAlias = "{D3580BD0-AD6B-4EFC-9406-D80C72135C16}";
  explicit TCommandeModificationParametreBase(bool = false);
  TCommandeModificationParametreBase(TCustomZudDonnee& AZudDonnee, std::string ANomParametres, int32_t AValeur,
                                     const std::vector<TRef<ICustomParametre>>& AParametres);

  const std::string& NomParametres() const { return FNomParametres; }
  int32_t Valeur() const { return FValeur; }
  const TDictionnaireParametres& Parametres() const { return FParametres; }
  void EcrireContenu(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void LireContenu(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) override;

private:
  std::string FNomParametres;
  int32_t FValeur = 0;
  TDictionnaireParametres FParametres;
};

using TypeIdInterlocuteurs = std::vector<TGUID>;

// The receiving base's side of a notification: who it is and how it invokes.
struct INotifieurCommandes {
  virtual ~INotifieurCommandes() = default;
  virtual TGUID IdInterlocuteur() = 0;
  // The returned bytes of the service are dropped.
  virtual void InvoquerService(const TGUID& AIdInterface, int32_t AIndiceMethode, const TypeOctets& AParametres,
                               const TypeOctets& ADonneesAnnexes, int32_t AOptionsInvocation) = 0;
  virtual void InvoquerCallback(uint32_t AIdentCallback, int32_t AIndiceMethode, const TypeOctets& AParametres,
                                int32_t AOptionsInvocation) = 0;
  // The final notification of a callback.
  virtual void TerminerCallback(uint32_t AIdentCallback) = 0;
};

struct ICommandeNotification : IInterface {
  QV_INTERFACE("{CE4B2A32-5860-4353-BA07-A85862CD9B63}");
};

inline constexpr int32_t KOptionInvocationService = 0x10;
inline constexpr int32_t KOptionInvocationCallback = 0x100000;

class TCommandeNotification : public TAvecInterfaces<TCommandeModification, ICommandeNotification> {
  QV_CLASSE_SERIALISABLE(TCommandeNotification, TCommandeModification)
  static constexpr const char* KNomAlias = "NO";
  static constexpr const char* KGuidAlias = "{5F6D5B7A-1ABB-449E-8317-69ADDCC5DD77}";
  explicit TCommandeNotification(bool = false);
  TCommandeNotification(TCustomZudDonnee& AZudDonnee, const TGUID& AIdInterface, int32_t AIndiceMethode, TypeOctets AParametres,
                        TypeOctets ADonneesAnnexes, int32_t AOptionsInvocation, TypeIdInterlocuteurs ADestinataires,
                        uint32_t AIdentCallback);

  void EcrireContenu(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void LireContenu(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void ExecuterNotification(INotifieurCommandes& ANotifieur);

  TGUID IdInterface;
  int32_t IndiceMethode = 0;
  TypeOctets Parametres, DonneesAnnexes;
  int32_t OptionsInvocation = 0;
  TypeIdInterlocuteurs Destinataires;
  uint32_t IdentCallback = 0;
};

// The wire form of a command in a stream: "CMD", Int32 size of the rest, then the command
// as an object in the form TFSFichierCommandes: its class's alias (written and resolved by
// the zud formatters; any other formatter is given one over its stream), target, body.
void EcrireCommandeFlux(IFormatter& AFormateur, TCommandeModification& ACommande);
// Whether a command begins at the position; the position does not move.
bool CommandeSuivanteFlux(IFormatter& AFormateur);
// The next command, owned by the caller; the target is resolved through the formatter's
// context. Raises EExceptionLectureStream "LireCommande %s : Erreur chargement" when it cannot.
TCommandeModification* LireCommandeFlux(IFormatter& AFormateur);
// The same from just after the size of the section, ATaille bytes (a section of the base file).
TCommandeModification* LireCorpsCommandeFlux(IFormatter& AFormateur, int64_t ATaille);

}  // namespace qv
