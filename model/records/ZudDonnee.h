// Stored data blocks of a base file: TCustomZudDonnee (a named block that writes and reads
// itself in four steps and executes the commands addressed to it), TCustomZudTable (the
// stored record of a table, optionally enciphered) and TZudXi, the persistent table that
// writes a table as a counted list of marked records, rebuilds it on reading and applies
// the article commands.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/base/EnsembleTrie.h"
#include "core/crypto/ChaineChiffree.h"
#include "core/crypto/ChiffreurBase.h"
#include "core/serialisation/BinaryFormatter.h"
#include "core/serialisation/Resultat.h"
#include "core/serialisation/SerialisateurParametre.h"
#include "model/records/CustomXi.h"
#include "model/records/DefinitionsBlocs.h"
#include "model/records/InfosZurUriz.h"
#include "model/records/PersistanceXi.h"
#include "model/records/SessionDeTravail.h"
#include "model/records/XiClientServeur.h"

namespace qv {

class TBaseXi;
class TCommandeModification;
class TDictionnaireConvertisseurs;
class TZudXi;

inline constexpr uint32_t KMarqueurArticleEcrit = 0x69547241;     // "ArTi"
inline constexpr uint32_t KMarqueurArticleNonEcrit = 0x63456E41;  // "AnEc"
// A new error result bearing AMessage.
TRef<IResultat> NouvelleErreur(const std::string& AMessage);
// Reading an article collects at most this many errors per block.
inline constexpr int32_t KMaxErreursLectureBloc = 1000;

struct IZudEnvoiPartiel : IInterface {
  QV_INTERFACE("{79809FF8-A5A9-47E5-A885-26BF29C359D1}");
  virtual void ActiverEnvoiPartiel() = 0;
  virtual void DesactiverEnvoiPartiel() = 0;
  virtual bool GetEnvoiPartiel() = 0;
  virtual void SetEnvoiPartiel(bool AValeur) = 0;
};

// What every SetEnvoiPartiel does: a change of AEtat to AValeur calls the matching hook of AObjet.
void ChangerEnvoiPartiel(IZudEnvoiPartiel& AObjet, bool& AEtat, bool AValeur);

class TCustomZudDonnee : public TAvecInterfaces<TObjetSerialisable, IZudEnvoiPartiel> {
  QV_CLASSE(TCustomZudDonnee, TObjetSerialisable)
  TCustomZudDonnee(TRef<IInfosZurUriz> AInfosZurUriz, std::string ANom);
  ~TCustomZudDonnee() override;

  using TypeOnDelete = std::function<void(TCustomZudDonnee*)>;
  std::vector<TypeOnDelete> OnDelete;

  const std::string& Nom() const { return FNom; }
  IInfosZurUriz* InfosZurUriz() const { return FInfosZurUriz.Get(); }
  const TypeVersion& Version() const { return FVersion; }
  void SetVersion(std::initializer_list<uint32_t> ANumeros) { FVersion.Numeros.assign(ANumeros); }
  bool Ignoree = false;

  void ActiverEnvoiPartiel() override {}
  void DesactiverEnvoiPartiel() override {}
  bool GetEnvoiPartiel() override { return FEnvoiPartiel; }
  void SetEnvoiPartiel(bool AValeur) override;

  // The whole block: raise EExceptionSerializationZudDonnee / EExceptionDeserializationZudDonnee
  // with the errors of the four steps, which all run.
  void Serialiser(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void Deserialiser(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) override;

  virtual TRef<IResultat> LireEntete(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) = 0;
  virtual TRef<IResultat> LireDonnees(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) = 0;
  virtual TRef<IResultat> AvantLecture(IFormatter&, TypeClasseFormatSerialisation) { return nullptr; }
  virtual TRef<IResultat> ApresLecture(IFormatter&, TypeClasseFormatSerialisation) { return nullptr; }
  virtual TRef<IResultat> EcrireEntete(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) = 0;
  virtual TRef<IResultat> EcrireDonnees(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) = 0;
  virtual TRef<IResultat> AvantEcriture(IFormatter&, TypeClasseFormatSerialisation) { return nullptr; }
  virtual TRef<IResultat> ApresEcriture(IFormatter&, TypeClasseFormatSerialisation) { return nullptr; }
  virtual std::string NomClasseTable() { return std::string(); }
  // Nil for success.
  virtual TRef<IResultat> ExecuterCommande(TCommandeModification&) { return nullptr; }

protected:
  // Before the count of a block is written.
  virtual void PreparerEcriture() {}

private:
  bool FEnvoiPartiel = false;
  std::string FNom;
  TRef<IInfosZurUriz> FInfosZurUriz;
  TypeVersion FVersion;
};

// A block whose section holds nothing of its own: only the commands it plays matter.
class TCustomZudDonneeSansContenu : public TCustomZudDonnee {
  QV_CLASSE(TCustomZudDonneeSansContenu, TCustomZudDonnee)
  using TCustomZudDonnee::TCustomZudDonnee;
  TRef<IResultat> LireEntete(IFormatter&, TypeClasseFormatSerialisation) override { return nullptr; }
  TRef<IResultat> LireDonnees(IFormatter&, TypeClasseFormatSerialisation) override { return nullptr; }
  TRef<IResultat> EcrireEntete(IFormatter&, TypeClasseFormatSerialisation) override { return nullptr; }
  TRef<IResultat> EcrireDonnees(IFormatter&, TypeClasseFormatSerialisation) override { return nullptr; }
};

struct TypeInfosArticle {
  TRef<IChiffreurBase> ChiffreurBase;
  bool PersistanceChiffree = false;
};

// The stored record (TZud) of a table and its two conversions with the in-memory record.
// Modes: 0 reading / creation, 1 writing / modification.
class TCustomZudTable : public TCustomZudDonnee {
  QV_CLASSE(TCustomZudTable, TCustomZudDonnee)
  TCustomZudTable(TRef<IInfosZurUriz> AInfosZurUriz, std::string ANom, std::initializer_list<uint32_t> AVersion,
                  TRef<IChiffreurBase> AChiffreurBase, bool APersistanceChiffree);
  ~TCustomZudTable() override;

  const TypeInfosArticle& InfosArticle() const { return FInfosArticle; }
  // The serialiser of the stored record; made on first use.
  ISerialisateurParametre& Serialisateur();
  // The scratch stored record of the table.
  TConteneurParametre& Conteneur();
  TConteneurParametre* CreerConteneurArticle();
  void LibererConteneurArticle(TConteneurParametre* AConteneur);
  static TRef<ISerialisateurParametre> SerialisateurDeType(const TInfoType& AType);

  virtual void EcrireArticleStocke(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat, TConteneurParametre& AStocke);
  virtual void LireArticleStocke(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat, TConteneurParametre& AStocke);

  virtual TRef<ISerialisateurParametre> SerialisateurArticle(const TypeInfosArticle& AInfos) = 0;
  virtual TRef<IResultat> ConvertirDepuisStocke(const void* AStocke, void* AArticle, uint8_t AMode) = 0;
  virtual TRef<IResultat> ConvertirVersStocke(const void* AArticle, void* AStocke, uint8_t AMode, uint32_t ANumero) = 0;
  virtual uint32_t NombreArticlesTable() = 0;
  virtual void EntrerEtat(uint8_t) {}
  virtual void QuitterEtat(uint8_t) {}
  virtual void PreparerNouvelleBase() {}
  virtual TRef<IResultat> ApresLectureArticle(const void* /*AStocke*/, uint32_t /*ANumero*/, void* /*AArticle*/) {
    return nullptr;
  }

private:
  TypeInfosArticle FInfosArticle;
  TRef<ISerialisateurParametre> FSerialisateur;
  TConteneurParametre* FConteneur = nullptr;
  std::unique_ptr<TFluxMemoire, TLibererObjet> FFluxChiffrement;
  std::unique_ptr<TBinaryFormatter, TLibererObjet> FFormateurChiffrement;
};

// What a stored table asks of its client/server table (idents, their index and counter,
// the checked modification, the delegate); the client/server table answers it.
struct IAccesXiClientServeur {
  virtual ~IAccesXiClientServeur() = default;
  virtual TCustomXi& Xi() = 0;
  virtual TClasse ClasseTable() = 0;
  virtual uint32_t CompteurIdent() = 0;
  virtual void SetCompteurIdent(uint32_t AValeur) = 0;
  virtual uint32_t IdentDeArticle(const void* ARecord) = 0;
  virtual void AffecterIdent(void* ARecord, uint32_t AIdent) = 0;
  // 0 when no article holds the ident.
  virtual uint32_t NumeroDeIdent(uint32_t AIdent) = 0;
  // The numbers in ascending ident order.
  virtual std::vector<uint32_t> NumerosParIdent() = 0;
  // Bit 0 of AOptions: a changed reference is accepted when valid.
  virtual bool ModifierArticleControle(uint32_t ANumero, const void* ARecord, uint32_t AOptions) = 0;
  virtual void SetDelegueModifications(IPersistanceXi* ADelegue) = 0;
  virtual IPersistanceXi* GetDelegueModifications() = 0;

  // 0 gives 0; an unknown non-zero value raises EExceptionArticleInexistant.
  uint32_t IdentDeNumeroExistant(uint32_t ANumero);
  uint32_t NumeroDeIdentExistant(uint32_t AIdent);
};

// The client/server table of the base as its stored form sees it.
class TAccesXiClientServeur : public IAccesXiClientServeur {
public:
  explicit TAccesXiClientServeur(TXiClientServeur_& ATable) : FTable(ATable) {}
  TCustomXi& Xi() override { return FTable; }
  TClasse ClasseTable() override { return FTable.ClasseTable(); }
  uint32_t CompteurIdent() override { return FTable.CompteurIdent(); }
  void SetCompteurIdent(uint32_t AValeur) override { FTable.SetCompteurIdent(AValeur); }
  uint32_t IdentDeArticle(const void* ARecord) override { return FTable.IdentDeArticle(ARecord); }
  void AffecterIdent(void* ARecord, uint32_t AIdent) override { FTable.AffecterIdent(ARecord, AIdent); }
  uint32_t NumeroDeIdent(uint32_t AIdent) override { return FTable.NumeroDeIdent(AIdent); }
  std::vector<uint32_t> NumerosParIdent() override { return FTable.NumerosParIdent(); }
  bool ModifierArticleControle(uint32_t ANumero, const void* ARecord, uint32_t AOptions) override {
    return FTable.ModifierArticleControle(ANumero, ARecord, AOptions);
  }
  void SetDelegueModifications(IPersistanceXi* ADelegue) override { FTable.SetDelegueModifications(ADelegue); }
  IPersistanceXi* GetDelegueModifications() override { return FTable.GetDelegueModifications(); }

private:
  TXiClientServeur_& FTable;
};

// Work that a conversion can only finish once the article's number is known.
class TActionPostLectureArticle : public TObjet {
public:
  TActionPostLectureArticle() = default;
  virtual void Init() { FActif = false; }
  virtual TRef<IResultat> Executer(uint32_t ANumeroArticle) = 0;
  void Activer() { FActif = true; }
  TRef<IResultat> DoExecuter(uint32_t ANumeroArticle);

private:
  bool FActif = false;
};

struct IAbandonLectureArticle : IErreur {
  QV_INTERFACE("{4400596D-8305-4A5E-9609-E67E28546F7B}");
};
class TErreurAbandonLectureArticle : public TAvecInterfaces<TErreur, IAbandonLectureArticle> {
  QV_CLASSE_SERIALISABLE(TErreurAbandonLectureArticle, TErreur)
  explicit TErreurAbandonLectureArticle(bool AAutoLiberation = true) : TAvecInterfaces(AAutoLiberation) {}
  std::string GetMessage() override { return TErreur::GetMessage(); }
  bool EstUneErreur() override { return true; }
  bool EstUneAnnulation() override { return TErreur::EstUneAnnulation(); }
  int32_t NbResultats() override { return TErreur::NbResultats(); }
  IResultats GetResultats() override { return TErreur::GetResultats(); }
  IResultats GetTousLesResultats() override { return TErreur::GetTousLesResultats(); }
  Exception* CreerException() override { return TErreur::CreerException(); }
  void AjouterResultat(TRef<IResultat> AResultat) override { TErreur::AjouterResultat(std::move(AResultat)); }
  void AjouterDans(TRef<IResultat> AResultat) override { TErreur::AjouterDans(std::move(AResultat)); }
  void AjouterDansResultat(TRef<IResultat>& AResultat, const std::string& AMessage) override {
    TErreur::AjouterDansResultat(AResultat, AMessage);
  }
};

// An optional extension of the base of tables, told when an article that does not exist was
// asked to be written.
struct ITraceurArticleNonEcrit : IInterface {
  QV_INTERFACE("{57353713-A0EE-43CC-AB5C-6BA7CD3A0E0D}");
  virtual void Tracer(TZudXi& ATable, uint32_t ANumero) = 0;
};

class TZudXi : public TAvecInterfaces<TCustomZudTable, IPersistanceXi> {
  QV_CLASSE(TZudXi, TCustomZudTable)
  // ATable may be nil. Unless the base is auxiliary, the block becomes the table's delegate.
  TZudXi(TRef<IInfosZurUriz> AInfosZurUriz, IAccesXiClientServeur* ATable, std::string ANom,
         TRef<ISessionDeTravail> ASessionDeTravail, std::initializer_list<uint32_t> AVersion, int32_t ATailleMoyenne,
         bool AEnregistrerOffsets, TRef<IChiffreurBase> AChiffreurBase, bool APersistanceChiffree);
  ~TZudXi() override;

  IAccesXiClientServeur* Table() const { return FTable; }
  uint32_t NombreArticles() const { return FNombreArticles; }
  uint32_t ArticlesParBloc() const { return FArticlesParBloc; }
  bool EnregistrerOffsets() const { return FEnregistrerOffsets; }
  TypeEnsemble<uint32_t>& IdentsEnvoiPartiel() { return FIdentsEnvoiPartiel; }
  TDictionnaireConvertisseurs* Convertisseurs = nullptr;
  // Set by the base after construction, like Convertisseurs; may stay nil.
  TBaseXi* BaseXi = nullptr;
  // Told where every article record lies while the base reads or writes its file; nil detaches.
  void SetDefinitionsBlocs(TRef<IGestionDefinitionsBlocsZudXi> ADefinitions) { FDefinitionsBlocs = std::move(ADefinitions); }
  IGestionDefinitionsBlocsZudXi* DefinitionsBlocs() const { return FDefinitionsBlocs.Get(); }
  // A stored enciphered string of the table in its in-memory form: re-enciphered with the
  // current key when the base cipher still holds a previous one.
  TypeChaineChiffree RechiffrerChaine(const TypeZudChaineChiffree& AStocke);
  void AjouterActionPostLecture(TActionPostLectureArticle* AAction);

  std::string NomClasseTable() override;
  uint32_t NombreArticlesTable() override { return FTable ? FTable->Xi().NombreArticles() : 0; }
  void ActiverEnvoiPartiel() override { FIdentsEnvoiPartiel.Clear(); }
  void DesactiverEnvoiPartiel() override { FIdentsEnvoiPartiel.Clear(); }

  TRef<IResultat> LireEntete(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) override;
  TRef<IResultat> LireDonnees(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) override;
  TRef<IResultat> ApresLecture(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) override;
  TRef<IResultat> EcrireEntete(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) override;
  TRef<IResultat> EcrireDonnees(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) override;
  TRef<IResultat> ExecuterCommande(TCommandeModification& ACommande) override;

  // The ident of the article of ANumero and its stored record in AConteneur (mode 1);
  // 0 and the container untouched when the number names no article.
  uint32_t ArticleStockeDeNumero(uint32_t ANumero, TConteneurParametre& AConteneur);
  // Replay of an "MA" command (nature 0 creation, 1 modification) and of an "SB" command.
  TRef<IResultat> TraiterCommandeModificationArticle(const void* AStocke, uint8_t ANature, uint32_t AIdent);
  TRef<IResultat> TraiterCommandeSuppressionArticles(TypeNumeros ANumeros);

  void ErreurConversion(TRef<IResultat>& AResultat, const std::string& AMessage);
  void ErreurConversionSerialisation(TRef<IResultat>& AResultat, const std::string& AMessage);
  std::string MessageArticleInexistant();

  // IPersistanceXi: failures are raised.
  uint32_t Ajouter(const void* ARecord) override;
  void Modifier(uint32_t ANumero, const void* ARecord) override;
  void Supprimer(TypeNumeros ANumeros) override;
  std::string Nom() override { return TCustomZudDonnee::Nom(); }

  // Told of every change; the command-emitting variant announces them.
  virtual void AvantCreationArticle(const void*) {}
  virtual void ApresCreationArticle(uint32_t) {}
  virtual void AvantModificationArticle(uint32_t, const void*) {}
  virtual void ApresModificationArticle(uint32_t) {}
  virtual void AvantSuppressionArticles(TypeNumeros) {}
  virtual void ApresSuppressionArticles(TypeNumeros) {}
  virtual void ArticleCree(uint32_t ANumero) = 0;
  virtual void ArticleModifie(uint32_t ANumero) = 0;
  virtual void ArticlesSupprimes(TypeNumeros ANumeros) = 0;

protected:
  void PreparerEcriture() override;

private:
  bool EnLecture();
  // AOrdinal: rank of the record in the block, from 1; 0 for a partial write.
  TRef<IResultat> EcrireArticle(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat, uint32_t ANumero,
                                int32_t AOrdinal);
  TRef<IResultat> LireArticle(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat, int32_t AOrdinal);
  TRef<IResultat> LireArticleDansTable(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat, void* ABuffer,
                                       int32_t AOrdinal);
  void RapporterArticle(int64_t ADebut, int64_t AFin, uint32_t AIdent, int32_t AOrdinal);
  void TracerArticleNonEcrit(uint32_t ANumero);
  void VerifierConflitArticlesInitiaux();
  std::string MessageIdentReserve(uint32_t AIdent);
  // The error of a reserved ident read from outside: returned when reading the file, raised
  // (EExceptionArretClientNecessaire) when played live.
  TRef<IResultat> RefuserIdentReserve(uint32_t AIdent, bool ALecture);
  void CommencerSession();
  bool EstDelegue() const;

  IAccesXiClientServeur* FTable;
  TRef<ISessionDeTravail> FSessionDeTravail;
  TypeEnsemble<uint32_t> FIdentsEnvoiPartiel;
  uint32_t FNombreArticles = 0;
  uint32_t FArticlesParBloc;
  bool FEnregistrerOffsets;
  std::vector<std::unique_ptr<TActionPostLectureArticle, TLibererObjet>> FActionsPostLecture;
  TRef<IGestionDefinitionsBlocsZudXi> FDefinitionsBlocs;
};

// The delegate of a table without stored form, so that its idents are still given.
class TPersistanceBidonPourIdentsAuto : public TAvecInterfaces<TObjetInterfacable, IPersistanceXi> {
public:
  explicit TPersistanceBidonPourIdentsAuto(TXiClientServeur_& ATable) : TAvecInterfaces(true), FTable(ATable) {}
  uint32_t Ajouter(const void* ARecord) override;
  void Modifier(uint32_t ANumero, const void* ARecord) override;
  void Supprimer(TypeNumeros ANumeros) override;
  std::string Nom() override { return FTable.NomTable() + "_tmp"; }

private:
  TXiClientServeur_& FTable;
};

}  // namespace qv
