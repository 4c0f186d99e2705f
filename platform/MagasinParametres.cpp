#include "platform/MagasinParametres.h"

#include "platform/JournalSysteme.h"
#include "platform/RemplacementFichier.h"

#include <fcntl.h>
#include <iconv.h>
#include <libxml/chvalid.h>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlerror.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <vector>

namespace qv::platform {

namespace fs = std::filesystem;

namespace {

constexpr const char* KRacine = "Parametres";
// A settings file is a few kilobytes; far beyond that it is not ours.
constexpr off_t KTailleMaxFichier = 16 * 1024 * 1024;

struct TLibererDocument {
  void operator()(xmlDoc* D) const { xmlFreeDoc(D); }
};
using TDocument = std::unique_ptr<xmlDoc, TLibererDocument>;

const xmlChar* X(const char* A) { return reinterpret_cast<const xmlChar*>(A); }

[[noreturn]] void LeverSysteme(const std::string& AAction, const std::string& ANom, int AErreur) {
  throw std::runtime_error(AAction + " " + ANom + " : " + std::strerror(AErreur));
}

// Text that XML keeps as it is: well-formed UTF-8 (the system's strict decoder) of characters
// XML allows (tab and line breaks are its only control characters; no NUL, no surrogate, no
// U+FFFE or U+FFFF).
bool TexteAdmis(const std::string& ATexte) {
  if (ATexte.empty()) return true;
  const iconv_t LConvertisseur = iconv_open("WCHAR_T", "UTF-8");
  if (LConvertisseur == reinterpret_cast<iconv_t>(-1)) return false;
  std::vector<wchar_t> LPoints(ATexte.size());
  char* LEntree = const_cast<char*>(ATexte.data());
  size_t LReste = ATexte.size();
  char* LSortie = reinterpret_cast<char*>(LPoints.data());
  size_t LPlace = LPoints.size() * sizeof(wchar_t);
  const bool LConverti = iconv(LConvertisseur, &LEntree, &LReste, &LSortie, &LPlace) != static_cast<size_t>(-1) && LReste == 0;
  iconv_close(LConvertisseur);
  if (!LConverti) return false;
  LPoints.resize(LPoints.size() - LPlace / sizeof(wchar_t));
  for (const wchar_t C : LPoints)
    if (!xmlIsCharQ(C)) return false;
  return true;
}

void VerifierTexte(const std::string& ATexte, const char* AQuoi) {
  if (!TexteAdmis(ATexte))
    throw std::invalid_argument(std::string("Le magasin de paramètres refuse ") + AQuoi +
                                " : caractère nul, caractère de contrôle ou UTF-8 invalide");
}

std::string Attribut(xmlNode* ANoeud, const char* ANom) {
  xmlChar* V = xmlGetProp(ANoeud, X(ANom));
  std::string R = V ? reinterpret_cast<const char*>(V) : "";
  xmlFree(V);
  return R;
}

xmlNode* Enfant(xmlNode* AParent, const char* AElement, const std::string& AAttribut, const std::string& AValeur) {
  for (xmlNode* N = AParent ? AParent->children : nullptr; N; N = N->next)
    if (N->type == XML_ELEMENT_NODE && xmlStrEqual(N->name, X(AElement)) && Attribut(N, AAttribut.c_str()) == AValeur) return N;
  return nullptr;
}

// What reading the file gave: absent, a store, or bytes that are not one (with why).
struct TLecture {
  bool Present = false;
  TDocument Document;
  std::string Erreur;
};

// Raises std::runtime_error when the file exists but cannot be read at all.
TLecture LireDocument(const std::string& ANomFichier) {
  TLecture R;
  const int LFd = ::open(ANomFichier.c_str(), O_RDONLY | O_CLOEXEC);
  if (LFd < 0) {
    if (errno == ENOENT) return R;
    LeverSysteme("Lecture impossible de", ANomFichier, errno);
  }
  R.Present = true;
  std::string LOctets;
  struct stat LEtat {};
  int LErreur = ::fstat(LFd, &LEtat) != 0 ? errno : !S_ISREG(LEtat.st_mode) ? EISDIR : 0;
  if (LErreur == 0 && LEtat.st_size > KTailleMaxFichier) R.Erreur = "fichier trop grand";
  while (LErreur == 0 && R.Erreur.empty()) {
    char LBloc[16384];
    const ssize_t N = ::read(LFd, LBloc, sizeof(LBloc));
    if (N < 0 && errno == EINTR) continue;
    if (N < 0) LErreur = errno;
    if (N <= 0) break;
    LOctets.append(LBloc, static_cast<size_t>(N));
    if (LOctets.size() > static_cast<size_t>(KTailleMaxFichier)) R.Erreur = "fichier trop grand";
  }
  ::close(LFd);
  if (LErreur) LeverSysteme("Lecture impossible de", ANomFichier, LErreur);
  if (!R.Erreur.empty()) return R;
  // Network access and external entities stay off: the file is ours, but never trusted.
  R.Document.reset(xmlReadMemory(LOctets.data(), static_cast<int>(LOctets.size()), ANomFichier.c_str(), nullptr,
                                 XML_PARSE_NONET | XML_PARSE_NOBLANKS | XML_PARSE_NOERROR | XML_PARSE_NOWARNING));
  xmlNode* LRacine = R.Document ? xmlDocGetRootElement(R.Document.get()) : nullptr;
  if (!LRacine || !xmlStrEqual(LRacine->name, X(KRacine))) {
    const xmlError* E = xmlGetLastError();
    R.Erreur = !R.Document && E && E->message ? E->message : "élément racine absent ou inattendu";
    while (!R.Erreur.empty() && std::isspace(static_cast<unsigned char>(R.Erreur.back()))) R.Erreur.pop_back();
    R.Document.reset();
  }
  return R;
}

// Temporary files are named ".<file>.XXXXXX" (RemplacementFichier); under the lock none
// belongs to a live writer of this store.
void SupprimerTemporairesAbandonnes(const fs::path& AFichier) {
  const std::string LPrefixe = "." + AFichier.filename().string() + ".";
  std::error_code E;
  for (const fs::directory_entry& F : fs::directory_iterator(AFichier.parent_path(), E)) {
    const std::string LNom = F.path().filename().string();
    if (LNom.size() != LPrefixe.size() + 6 || LNom.compare(0, LPrefixe.size(), LPrefixe) != 0) continue;
    bool LSuffixeTemporaire = true;
    for (size_t I = LPrefixe.size(); I < LNom.size(); ++I)
      LSuffixeTemporaire = LSuffixeTemporaire && std::isalnum(static_cast<unsigned char>(LNom[I]));
    if (LSuffixeTemporaire) fs::remove(F.path(), E);
  }
}

}  // namespace

TMagasinParametres TMagasinParametres::Standard(TypePorteeParametres APortee) {
  if (APortee == TypePorteeParametres::Machine) return TMagasinParametres("/etc/QvServer/parametres.xml");
  const char* LXdg = std::getenv("XDG_CONFIG_HOME");
  const char* LHome = std::getenv("HOME");
  const fs::path LBase = LXdg && *LXdg ? fs::path(LXdg) : fs::path(LHome ? LHome : "/tmp") / ".config";
  return TMagasinParametres((LBase / "QvServer" / "parametres.xml").string());
}

std::string TMagasinParametres::NomCopieCorrompue() const {
  const fs::path L(FNomFichier);
  return (L.parent_path() / (L.stem().string() + ".corrompu" + L.extension().string())).string();
}

std::optional<std::string> TMagasinParametres::LireValeur(const std::string& ACle, const std::string& ANom) const {
  if (!TexteAdmis(ACle) || !TexteAdmis(ANom)) return std::nullopt;
  TLecture L;
  try {
    L = LireDocument(FNomFichier);
  } catch (const std::runtime_error&) {
    return std::nullopt;
  }
  if (!L.Document) return std::nullopt;
  xmlNode* LValeur = Enfant(Enfant(xmlDocGetRootElement(L.Document.get()), "Cle", "chemin", ACle), "Valeur", "nom", ANom);
  if (!LValeur) return std::nullopt;
  xmlChar* LTexte = xmlNodeGetContent(LValeur);
  std::string R = LTexte ? reinterpret_cast<const char*>(LTexte) : "";
  xmlFree(LTexte);
  return R;
}

void TMagasinParametres::EcrireValeur(const std::string& ACle, const std::string& ANom, const std::string& AValeur) {
  VerifierTexte(ACle, "le chemin de clé");
  VerifierTexte(ANom, "le nom de valeur");
  VerifierTexte(AValeur, "la valeur");
  const fs::path LFichier(FNomFichier);
  if (LFichier.has_parent_path()) fs::create_directories(LFichier.parent_path());
  const TVerrouFichier LVerrou(FNomFichier + ".verrou");
  SupprimerTemporairesAbandonnes(fs::absolute(LFichier));

  TLecture L = LireDocument(FNomFichier);
  if (L.Present && !L.Document) {
    const std::string LCopie = NomCopieCorrompue();
    if (::rename(FNomFichier.c_str(), LCopie.c_str()) != 0) LeverSysteme("Mise de côté impossible de", FNomFichier, errno);
    TJournalSysteme("QvServer").Ecrire(TypeGraviteJournal::Erreur, "Fichier de paramètres illisible (" + L.Erreur +
                                                                     ") : " + FNomFichier + " mis de côté sous " + LCopie);
  }
  TDocument LDoc = std::move(L.Document);
  if (!LDoc) {
    LDoc.reset(xmlNewDoc(X("1.0")));
    xmlDocSetRootElement(LDoc.get(), xmlNewNode(nullptr, X(KRacine)));
  }
  xmlNode* LRacine = xmlDocGetRootElement(LDoc.get());
  xmlNode* LCle = Enfant(LRacine, "Cle", "chemin", ACle);
  if (!LCle) {
    LCle = xmlNewChild(LRacine, nullptr, X("Cle"), nullptr);
    xmlNewProp(LCle, X("chemin"), X(ACle.c_str()));
  }
  xmlNode* LValeur = Enfant(LCle, "Valeur", "nom", ANom);
  if (!LValeur) {
    LValeur = xmlNewChild(LCle, nullptr, X("Valeur"), nullptr);
    xmlNewProp(LValeur, X("nom"), X(ANom.c_str()));
  }
  // Set as text, not markup: nothing in the value is taken for an entity.
  xmlNodeSetContent(LValeur, nullptr);
  xmlNodeAddContentLen(LValeur, X(AValeur.c_str()), static_cast<int>(AValeur.size()));
  xmlChar* LTexte = nullptr;
  int LTaille = 0;
  xmlDocDumpFormatMemoryEnc(LDoc.get(), &LTexte, &LTaille, "UTF-8", 1);
  const std::string LContenu(reinterpret_cast<const char*>(LTexte), static_cast<size_t>(LTaille));
  xmlFree(LTexte);
  RemplacerFichierSurement(FNomFichier, LContenu);
}

}  // namespace qv::platform
